/*
 * Lays out the form for writing to support and hands the result to the sender. Building the
 * content also fills the scene's two edit box fields, which the check and the sending read later,
 * so neither may run before the content is shown. A tap on the button runs the check first; a form
 * that passes is packed into one message with facts about the account and the device, and the
 * sheet closes without waiting for the outcome.
 */
#include "account/feedback/feedback_scene.h"

#include "account/feedback/feedback_helper.h"
#include "base/text/checks.h"
#include "base/text/encryption.h"
#include "core/localization/text_strings_manager.h"
#include "core/localization/tr.h"
#include "core/platform/device.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/platform/device.h"
#include "engine/render/nine_patch.h"
#include "engine/widgets/edit_box.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr Color kSubtitleColor{70, 67, 67};
constexpr Color kNoteColor{122, 117, 117};
constexpr Color kSendColor{57, 192, 120};

float formWidth() {
    return visibleWidth() * 0.95f;
}

Label* paragraph(const std::string& text, float points, Color color) {
    return wrapped(regularLabel(text, plainDp(points), color), formWidth());
}

// A box in a frame of that picture, which is its parent.
EditBox* createFramedBox(const std::string& frameFile, float height) {
    // The frame has the full form width, and the box is smaller by indent(3) and indent(2), so
    // that text keeps off the border. Callers get the box but must add its parent to the layout.
    NinePatch* frame = NinePatch::create(frameFile);
    frame->setContentSize({formWidth(), height});
    EditBox* box = pin(frame, EditBox::create({formWidth() - indent(3), height - indent(2)}));
    box->setFont(QVFontName::getRegularSystem(), std::trunc(plainDp(35)));
    box->setFontColor(Color::Black);
    box->setReturnType(EditBox::ReturnType::Done);
    return box;
}

// Support reads Russian, whatever the learner's language.
std::string accountAndDeviceFacts() {
    const std::string page = BaseUrlHelper::getBaseUrl() + "/user/" + std::to_string(currentUserId());
    const std::string user = isSignedIn() ? "Страница пользователя:\u00A0" + page : "Юзер не залогинен ";
    // The language "de" looks up "de_select_language_name". If that gives an empty text, the raw
    // code is used, so that support can still tell the language.
    std::string language = tr(currentLanguage() + "_select_language_name");
    if (language.empty()) language = "lang code \"" + currentLanguage() + "\"";
    return user + "\nAndroid " + DeviceInfo::getOSVersion() + "\nLanguage: " + language + "\n";
}

}  // namespace

std::string FeedbackScene::getTopTitle() const {
    return tr("feedback");
}

float FeedbackScene::getVertIndent() const {
    return plainDp(10);
}

void FeedbackScene::showContent() {
    addOnScroll(padded(paragraph(tr("feedback_subtitle"), 30, kSubtitleColor), 0, indent()));
    addOnScroll(createEmailField());
    addOnScroll(paragraph(tr("feedback_about_email"), 24, kNoteColor));
    addOnScroll(padded(regularLabel(tr("feedback_about_text"), plainDp(30), kNoteColor), 0, indent()));
    addOnScroll(createMessageField());
    addOnScroll(padded(createSendButton(), 0, indent()));
}

Node* FeedbackScene::createEmailField() {
    const auto style = TextStringsManager::getInstance()->getTextString("29");
    emailBox = named("email", createFramedBox("editbox_grey_40x40.png", plainDp(100)));
    emailBox->setInputMode(EditBox::InputMode::EmailAddress);
    emailBox->setPlaceholder(tr("login_email_placeholder"));
    emailBox->setPlaceholderFont(style.fontName, plainDp(style.size));
    emailBox->setPlaceholderColor(style.color);
    // Prefilled from the account; the learner may replace it with another address to be answered
    // at.
    emailBox->setText(currentUser().email);
    return emailBox->getParent();
}

Node* FeedbackScene::createMessageField() {
    textBox = named("message", createFramedBox("editbox_white_40x40.png", dp(450)));
    textBox->setMaxLines(0);
    return textBox->getParent();
}

Node* FeedbackScene::createSendButton() {
    Button* button = CustomWidgets::createWhiteRoundedButton({plainDp(250), plainDp(85)});
    button->setColor(kSendColor);
    // Translations of the word differ in length, so the label is fitted to the button less
    // indent(2).
    shrinkToWidth(pin(button, boldLabel(tr("send"), plainDp(30), Color::White)), button->getWidth() - indent(2));
    button->onTap([this, button] { sendFeedback(button); });
    return button;
}

// Stops at the first problem and shows one message box for it, the address before the text. The
// format is tested only on an address that is not empty, since an empty one has a message of its
// own.
bool FeedbackScene::checkFields() const {
    if (emailBox->getText().empty()) {
        Device::showMessageBox(tr("please_enter_email"), tr("please_enter_email_title"));
    } else if (!Utils::isEmailFormat(emailBox->getText())) {
        Device::showMessageBox(tr("wrong_email"), tr("wrong_email_title"));
    } else if (textBox->getText().empty()) {
        Device::showMessageBox(tr("feedback_please_enter_text"), "");
    } else {
        return true;
    }
    return false;
}

void FeedbackScene::sendFeedback(Widget* button) {
    if (!checkFields()) return;
    // Comes after the check, because a form that fails needs a working button for the next try.
    // From here on a second quick tap must not send the message again while the sheet closes.
    button->setEnabled(false);
    FeedbackHelper::sendFeedback({.url = ApiRequest("/api/feedback/feedback.php").url(),
                                  .email = ZorvicStringUtils::getBase64Encrypted(emailBox->getText()),
                                  .text = textBox->getText(),
                                  .data = accountAndDeviceFacts()});
    emailBox->closeKeyboard();
    textBox->closeKeyboard();
    close();
}

}  // namespace zorvic
