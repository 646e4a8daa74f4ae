#pragma once

#include "account/sign_in/screens/login_form_scene.h"

namespace zorvic {

// Registering with an address alone; the password is chosen through a letter. UI thread.
class LoginNewProfileScene : public LoginFormScene {
public:
    LoginNewProfileScene();

private:
    void submit() override;
};

}  // namespace zorvic
