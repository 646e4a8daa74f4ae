#pragma once

#include "ui/navigation/sheets/qv_base_bottom_scene.h"

namespace zorvic {

// The sheet that introduces the mailing lists.
class VitaminsInfoScene : public QVBaseBottomScene {
private:
    void showContent() override;
    std::string getTopTitle() const override;

    static Layout* createContent(float width, const std::string& title, const std::string& subtitle1,
                                 const std::string& subtitle2, const std::string& photo);
    // The two levels of the main list, side by side.
    static Layout* createContentAbout(float width);
};

}  // namespace zorvic
