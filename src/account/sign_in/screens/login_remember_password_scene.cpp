/*
 * Describes the password reminder, which has a back arrow instead of a cross and no terms line,
 * and reports either outcome in a message.
 */
#include "account/sign_in/screens/login_remember_password_scene.h"

#include "engine/widgets/edit_box.h"

namespace zorvic {

LoginRememberPasswordScene::LoginRememberPasswordScene()
    : LoginFormScene({.screenName = "11 восстановить пароль",
                      .titleKey = "login_remember_password",
                      .captionKey = "login_remember_password_send",
                      .submitAction = "02 выслать пароль",
                      .backAction = "01 назад",
                      .closesWithCross = false}) {}

void LoginRememberPasswordScene::submit() {
    // Tested before the wait begins, so that this early return leaves input unlocked. It replaces
    // acceptForm's checks here.
    if (_email_box->getText().empty()) return showMessage("please_enter_email");
    beginWait();
    ZorvicEnglishLoginManager::getInstance()->rememberPassword(
        _email_box->getText(), afterWait([] { showMessage("login_remember_password_email_send"); }),
        afterWait([] { showMessage("login_remember_password_check_email"); }));
}

}  // namespace zorvic
