/*
 * Describes the registration form, which has an explanation but no password field, and sends the
 * accepted address to the login manager.
 */
#include "account/sign_in/screens/login_new_profile_scene.h"

#include "account/sign_in/sign_in_rules.h"

namespace zorvic {

LoginNewProfileScene::LoginNewProfileScene()
    : LoginFormScene({.screenName = "05.02 auth: зарегистрироваться",
                      .titleKey = "login_register",
                      .explanationKey = "login_register_title",
                      .captionKey = "login_register_create_profile",
                      .submitAction = "02 создать профиль",
                      .termsAction = "03 условия пользовательского соглашения",
                      .backAction = "01 закрыть"}) {}

// A refusal code is first translated into a text key. Where that key is empty the wait still ends,
// but no message appears.
void LoginNewProfileScene::submit() {
    const auto email = acceptForm();
    if (!email) return;
    ZorvicEnglishLoginManager::getInstance()->startRegister(
        *email, enterAppAfterWait(),
        afterWait([](const std::string& code) { showMessage(SignInRules::registrationProblem(code)); }));
}

}  // namespace zorvic
