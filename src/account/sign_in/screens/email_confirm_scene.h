#pragma once

#include "ui/navigation/zorvic_english_base_scene.h"

namespace zorvic {

// Stands in for the whole app while the user's address is unconfirmed, and gives way as soon as a check finds it
// confirmed. UI thread.
class EmailConfirmScene : public ZorvicEnglishBaseScene {
public:
    void onEnter() override;
    void applicationWillEnterForeground() override { checkStatus(); }

private:
    void initUI() override;
    void initTopAdditionalParams(TopPanel* panel) override;
    void initBurgerMenu() override { SceneManager::setBurgerMenuEnabled(false); }

    void checkStatus();
    void resendLetter();
};

}  // namespace zorvic
