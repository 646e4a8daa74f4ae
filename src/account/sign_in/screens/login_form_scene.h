#pragma once

#include <optional>
#include <string>

#include "account/sign_in/screens/login_base_scene.h"

namespace zorvic {

class EditBox;

// A form of a title, an address field and a button, under a bare top panel: signing in, registering and the password
// reminder differ in their traits and in what the button does. UI thread.
class LoginFormScene : public LoginBaseScene {
public:
    void back() override;

protected:
    // The actions are the names of clicks in analytics. What is left empty, the form does not have.
    struct FormTraits {
        std::string screenName;
        std::string titleKey;
        std::string explanationKey{};
        bool hasPassword = false;
        std::string captionKey;
        std::string submitAction;
        std::string termsAction{};
        std::string backAction;
        bool closesWithCross = true;
    };

    explicit LoginFormScene(FormTraits traits) : _traits(std::move(traits)) {}

    void initUI() override;
    void initStatusBarBack() override { ZorvicEnglishBaseScene::initStatusBarBack(); }
    void initTopPanel() override { ZorvicEnglishBaseScene::initTopPanel(); }
    void initTopAdditionalParams(TopPanel* panel) override;
    Color getTopPanelColor() const override;
    void closeKeyboard() override;

    virtual void submit() = 0;
    // What stands under the button, if anything.
    virtual Node* createFooter(Size /*buttonSize*/) { return nullptr; }

    // The address to send, if the service is reachable and the fields are in order: the wait has then begun. Otherwise
    // the learner has been told why not.
    std::optional<std::string> acceptForm();
    // The title's key is this one with "_title". An empty key shows nothing.
    static void showMessage(const std::string& key);

    EditBox* _email_box = nullptr;
    EditBox* _password_box = nullptr;

private:
    Node* createHeading(float width) const;
    void pressSubmit();

    FormTraits _traits;
};

}  // namespace zorvic
