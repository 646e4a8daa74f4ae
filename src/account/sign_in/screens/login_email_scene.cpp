/*
 * Describes the sign-in form through traits and leaves its layout and checks to the base class.
 * Submitting takes the accepted address and the password to the login manager; either outcome ends
 * the wait.
 */
#include "account/sign_in/screens/login_email_scene.h"

#include "account/sign_in/screens/login_style.h"
#include "engine/widgets/edit_box.h"

namespace zorvic {

LoginEmailScene::LoginEmailScene()
    : LoginFormScene({.screenName = "10 вход по почте",
                      .titleKey = "login_email_enter",
                      .hasPassword = true,
                      .captionKey = "login_email_enter",
                      .submitAction = "02 войти",
                      .termsAction = "04 условия пользовательского соглашения",
                      .backAction = "01 закрыть"}) {}

Node* LoginEmailScene::createFooter(Size buttonSize) {
    Label* caption = regularLabel(tr("login_email_remember_password"), QVFontSize::getS(), LoginStyle::kBlue);
    // The touch area is half the button's width or more: with a button of 600 it is 300, but 340
    // for a caption that wide.
    const float width = std::max(buttonSize.width / 2, caption->getWidth());
    Widget* link = CustomWidgets::createWidgetTouchable({width, buttonSize.height / 2});
    pin(link, LoginStyle::underlined(caption));
    link->onTap([this] { rememberPassword(); });
    return link;
}

void LoginEmailScene::rememberPassword() {
    reportClick("03 забыли пароль?");
    closeKeyboard();
    SceneManager::pushScene(SceneType::LoginRememberPassword);
}

void LoginEmailScene::submit() {
    const auto email = acceptForm();
    // Nothing to undo here: the reason has been shown and no wait has begun.
    if (!email) return;
    ZorvicEnglishLoginManager::getInstance()->startEmailLogin(
        *email, _password_box->getText(), enterAppAfterWait(),
        afterWait([](const std::string& /*code*/) { showMessage("login_email_user_not_exist"); }));
}

}  // namespace zorvic
