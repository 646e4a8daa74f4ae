/*
 * Holds a signed-in user whose address is unconfirmed on one screen, with links to sign out or
 * have the letter sent again. On entry and on return to the foreground it asks the service for the
 * user's data, and loads the first scene once the address proves confirmed. That suits a user who
 * leaves the app to open the letter and then comes back.
 */
#include "account/sign_in/screens/email_confirm_scene.h"

#include "account/sign_in/screens/login_style.h"
#include "account/sign_in/sign_out.h"
#include "core/connection/disconnect_helper.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/platform/device.h"

namespace zorvic {
namespace {

// The tap belongs to the padded layout, not the label, so the margin also enlarges the area that
// can be hit.
Widget* createLink(const std::string& caption, Color color, float margin, std::function<void()> onPress) {
    Layout* link = padded(LoginStyle::underlined(regularLabel(caption, QVFontSize::getS(), color)), margin, margin);
    link->onTap(std::move(onPress));
    return link;
}

}  // namespace

void EmailConfirmScene::initUI() {
    LoginStyle::addBackground(this, Color::White);
    pin(this, createLink(tr("logout_title"), QVColor::getSteel(), contentIndent, confirmSignOut), Anchor::TopRight);
    const Vec2 middle{getWidth() / 2, visibleHeight() / 2};
    // The picture stands on the middle line and the texts hang from it, so neither overlaps the
    // other however long the translation is.
    place(this, pictureOfWidth("confirm_email.png", dp(200)), Anchor::Bottom, middle);

    const float width = 0.85f * getWidth();
    Label* title = boldLabel(tr("confirm_email") + "\n" + currentUser().email, QVFontSize::getM());
    Label* description = regularLabel(tr("confirm_email_description"), QVFontSize::getS());
    Node* resend =
        createLink(tr("confirm_email_resend"), QVColor::getAzureTwo(), contentIndent, [this] { resendLetter(); });
    place(this,
          column(width, {spacer(2 * contentIndent), wrapped(title, width, TextAlign::Center), spacer(contentIndent),
                         wrapped(description, width, TextAlign::Center), spacer(2 * contentIndent), resend}),
          Anchor::Top, middle);
}

void EmailConfirmScene::initTopAdditionalParams(TopPanel* panel) {
    panel->setSimpleCaption(tr("confirm_email"));
}

void EmailConfirmScene::onEnter() {
    ZorvicEnglishBaseScene::onEnter();
    checkStatus();
}

void EmailConfirmScene::checkStatus() {
    // The flag is read when the callback runs, not when the request is sent, because the answer
    // may have changed it.
    const auto leaveIfConfirmed = whileOnTop(this, [] {
        if (currentUser().emailConfirmed) SceneManager::loadFirstScene();
    });
    ZorvicEnglishAPIManager::getInstance()->requestUserInfo(leaveIfConfirmed, {}, currentUserId());
}

void EmailConfirmScene::resendLetter() {
    // The method hands itself over as the callback, so running it checks the connection again
    // before anything is sent.
    if (!DisconnectHelper::showDisconnectMessageIfNeeded(guarded(this, [this] { resendLetter(); }))) return;
    ZorvicEnglishAPIManager::getInstance()->resendConfirmEmail();
    Device::showMessageBox(tr("login_remember_password_email_send_title"), "");
}

}  // namespace zorvic
