#pragma once

#include "account/sign_in/screens/login_form_scene.h"

namespace zorvic {

// Asking for a letter about a forgotten password. Judging the address is left to the service. UI thread.
class LoginRememberPasswordScene : public LoginFormScene {
public:
    LoginRememberPasswordScene();

private:
    void submit() override;
};

}  // namespace zorvic
