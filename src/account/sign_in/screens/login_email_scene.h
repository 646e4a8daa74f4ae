#pragma once

#include "account/sign_in/screens/login_form_scene.h"

namespace zorvic {

// Signing in with an address and a password. UI thread.
class LoginEmailScene : public LoginFormScene {
public:
    LoginEmailScene();

private:
    void submit() override;
    Node* createFooter(Size buttonSize) override;
    void rememberPassword();
};

}  // namespace zorvic
