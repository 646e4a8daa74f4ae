#include "account/module.h"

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
}

}  // namespace zorvic
