#pragma once

#include <string>

#include "account/sign_in/zorvic_english_login_manager.h"
#include "ui/navigation/zorvic_english_base_scene.h"

namespace zorvic {

// What the screens on a guest's way in have in common: their analytics, the terms line and waiting for the service.
// They have no top panel unless they bring it back. UI thread.
class LoginBaseScene : public ZorvicEnglishBaseScene {
protected:
    void initStatusBarBack() override {}
    void initTopPanel() override {}

    // Clicks are reported under the name of the last page viewed.
    void reportPageView(const std::string& screenName);
    void reportClick(const std::string& action) const;

    // Along the bottom edge, `margin` above it.
    Node* addTerms(float width, float margin, const std::string& clickAction);

    // Shows the loader and locks all input, until a callback made by `afterWait` runs.
    void beginWait();
    // The lock is the whole app's, so the callback ends the wait and runs `then` even if the screen is gone by then.
    template <class Then>
    auto afterWait(Then then) {
        return [screen = Weak<LoginBaseScene>(this), then = std::move(then)](const auto&... outcome) {
            if (screen) screen->removeLoader();
            SceneManager::setAllEnable(true);
            then(outcome...);
        };
    }
    ZorvicEnglishLoginManager::OnSignedIn enterAppAfterWait();

private:
    std::string _screen_name;
};

}  // namespace zorvic
