#pragma once

#include "account/sign_in/screens/login_base_scene.h"

namespace zorvic {

// The choice of a way in: a new profile, an address and a password, or a social network. UI thread.
class LoginStartScene : public LoginBaseScene {
private:
    void initUI() override;
    Node* createSocialRow();
    Node* createEmailBtn(const std::string& caption, Color face, Color text, const std::string& action, SceneType form);
    void addPictureBetween(float bottom, float top);
    void socialLogin(SocialHelper::SocialType type);
};

}  // namespace zorvic
