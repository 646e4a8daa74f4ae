/*
 * Gives the sign-in screens their reports, the terms line and the locked wait around a request. A
 * screen must report its page view before any click, because clicks carry the stored name.
 */
#include "account/sign_in/screens/login_base_scene.h"

#include "account/sign_in/screens/login_style.h"
#include "core/analytics/analytics_helper.h"
#include "core/screen/screen_scale.h"
#include "ui/widgets/factory/status_blocks.h"

namespace zorvic {

void LoginBaseScene::reportPageView(const std::string& screenName) {
    _screen_name = screenName;
    AnalyticsHelper::sendOnboardingPageViewEvent(_screen_name);
}

void LoginBaseScene::reportClick(const std::string& action) const {
    AnalyticsHelper::sendOnboardingClickEvent(_screen_name, action);
}

Node* LoginBaseScene::addTerms(float width, float margin, const std::string& clickAction) {
    Node* terms = CustomWidgets::createSubsDescription(width, plainDp(25), LoginStyle::kHint,
                                                       [this, clickAction] { reportClick(clickAction); });
    return pin(this, named("terms", terms), Anchor::Bottom, {0, margin + SafeAreaInsetsHelper::getBottom()});
}

// Pair this with a request whose outcomes all go through afterWait, or the lock on input stays.
void LoginBaseScene::beginWait() {
    showLoader();
    SceneManager::setAllEnable(false);
}

// New and existing accounts enter the same way, so the flag goes unused.
ZorvicEnglishLoginManager::OnSignedIn LoginBaseScene::enterAppAfterWait() {
    return afterWait([](bool /*isNewAccount*/) { SceneManager::loadFirstScene(); });
}

}  // namespace zorvic
