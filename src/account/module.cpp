/*
 * Ties scene types to the screen classes of signing in and of the account, so that navigation can
 * open them by type. Everything goes into the registry that the caller passes in, and nothing is
 * kept here.
 */
#include "account/module.h"

#include "account/feedback/feedback_scene.h"
#include "account/goals/profile_charts_scene.h"
#include "account/profile/notification_settings_scene.h"
#include "account/profile/zorvic_english_profile_scene.h"
#include "account/sign_in/screens/email_confirm_scene.h"
#include "account/sign_in/screens/login_email_scene.h"
#include "account/sign_in/screens/login_new_profile_scene.h"
#include "account/sign_in/screens/login_remember_password_scene.h"
#include "account/sign_in/screens/login_slide_scene.h"
#include "account/sign_in/screens/login_start_scene.h"
#include "ui/navigation/registry.h"

namespace zorvic {

void registerAccount(Registry& registry) {
    registry.addScreen<LoginSlideScene>(SceneType::LoginSlides);
    registry.addScreen<LoginStartScene>(SceneType::LoginStart);
    registry.addScreen<LoginEmailScene>(SceneType::LoginEmail);
    registry.addScreen<LoginRememberPasswordScene>(SceneType::LoginRememberPassword);
    registry.addScreen<LoginNewProfileScene>(SceneType::LoginNewProfile);
    registry.addScreen<EmailConfirmScene>(SceneType::EmailConfirm);

    // The same four pairs stand in registerProfile, so a sheet added, removed or swapped here has
    // to be changed there too, or the two lists drift apart.
    registry.addScreen<ZorvicEnglishProfileScene>(SceneType::Profile);
    registry.addScreen<ProfileChartsScene>(SceneType::ProfileCharts);
    registry.addScreen<NotificationSettingsScene>(SceneType::NotificationSettings);
    registry.addScreen<FeedbackScene>(SceneType::Feedback);
}

}  // namespace zorvic
