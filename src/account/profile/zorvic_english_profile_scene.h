#pragma once

#include "ui/navigation/sheets/qv_base_bottom_scene.h"

namespace zorvic {

// The sheet that shows who is signed in, and leads to the charts, the mailings, feedback, the language and the ways
// out of the account. It is built once. UI thread.
class ZorvicEnglishProfileScene : public QVBaseBottomScene {
private:
    void showContent() override;
    std::string getTopTitle() const override;
};

}  // namespace zorvic
