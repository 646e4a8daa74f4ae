/*
 * Lays out a sign-in form from its traits and runs the steps that its variants share. A press of
 * the button is reported and passed to the subclass's submit, which calls acceptForm to check the
 * connection and the fields, and starts a request only if it gets an address back. By then the
 * wait has begun, so the subclass must end it through afterWait.
 */
#include "account/sign_in/screens/login_form_scene.h"

#include "account/sign_in/screens/login_style.h"
#include "account/sign_in/sign_in_rules.h"
#include "core/connection/disconnect_helper.h"
#include "engine/platform/device.h"
#include "engine/widgets/edit_box.h"

namespace zorvic {
namespace {

using Mode = EditBox::InputMode;
using Flag = EditBox::InputFlag;

Size fieldSize() {
    return {visibleWidth() - plainDp(40), plainDp(100)};
}

// The box is narrower than the white field behind it by 40 points, which keeps the text off the
// rounded edges.
EditBox* createBox(const std::string& name, const std::string& placeholder, Mode mode, Flag flag) {
    EditBox* box = EditBox::create({fieldSize().width - plainDp(40), fieldSize().height});
    box->setFont(QVFontName::getRegularSystem(), QVFontSize::getM());
    box->setFontColor(Color::Black);
    box->setPlaceholder(placeholder);
    box->setPlaceholderFont(QVFontName::getRegularSystem(), QVFontSize::getM());
    box->setPlaceholderColor(LoginStyle::kHint);
    box->setReturnType(EditBox::ReturnType::Done);
    box->setInputMode(mode);
    box->setInputFlag(flag);
    return named(name, box);
}

Node* onWhiteField(EditBox* box) {
    Node* field = CustomWidgets::createRoundedSprite(fieldSize(), QVSizes::getDefaultCornerRadius(), Color::White);
    pin(field, box);
    return field;
}

}  // namespace

void LoginFormScene::initUI() {
    reportPageView(_traits.screenName);
    LoginStyle::addBackground(this, LoginStyle::kBackground);

    const Size size = fieldSize();
    _email_box = createBox("email", tr("login_email_placeholder"), Mode::EmailAddress, Flag::Sensitive);
    std::vector<Node*> fields = {onWhiteField(_email_box)};
    // Without the trait the password box stays null, and the code that uses it later tests for
    // that.
    if (_traits.hasPassword) {
        _password_box = createBox("password", tr("login_email_password"), Mode::SingleLine, Flag::Password);
        fields.push_back(onWhiteField(_password_box));
    }
    ColorButton* button = named("submit", LoginStyle::createButton(size, tr(_traits.captionKey)));
    button->onTap([this] { pressSubmit(); });

    // The footer comes from a virtual call, which reaches the subclass because this runs after
    // construction. It may be null.
    stackDown(this, {spacer(dp(30)), createHeading(size.width), spacer(dp(60)), column(0, fields, dp(26)),
                     spacer(dp(40)), button, spacer(dp(26)), createFooter(size)});
    if (!_traits.termsAction.empty()) addTerms(size.width, plainDp(40), _traits.termsAction);
}

// The title is shrunk to fit the width, while the explanation may run over several lines.
Node* LoginFormScene::createHeading(float width) const {
    Label* title = boldLabel(tr(_traits.titleKey), QVFontSize::getXL(), LoginStyle::kHeading);
    shrinkToWidth(title, width);
    if (_traits.explanationKey.empty()) return title;
    Label* explanation = regularLabel(tr(_traits.explanationKey), QVFontSize::getS(), LoginStyle::kHint);
    return column(width, {title, wrapped(explanation, width, TextAlign::Center)}, dp(10));
}

void LoginFormScene::initTopAdditionalParams(TopPanel* panel) {
    panel->addBackButton(_traits.closesWithCross)->setSimpleCaption("")->setBottomLineVisible(false);
}

Color LoginFormScene::getTopPanelColor() const {
    return LoginStyle::kBackground;
}

// Relies on initUI having created the address box; only the password box may be missing.
void LoginFormScene::closeKeyboard() {
    LoginBaseScene::closeKeyboard();
    _email_box->closeKeyboard();
    if (_password_box) _password_box->closeKeyboard();
}

void LoginFormScene::back() {
    reportClick(_traits.backAction);
    closeKeyboard();
    LoginBaseScene::back();
}

void LoginFormScene::pressSubmit() {
    reportClick(_traits.submitAction);
    submit();
}

std::optional<std::string> LoginFormScene::acceptForm() {
    // A retry goes through pressSubmit, so the click is reported again and the fields are read
    // afresh. The current submit ends here with an empty result.
    if (!DisconnectHelper::showDisconnectMessageIfNeeded(whileOnTop(this, [this] { pressSubmit(); }))) return {};
    // No value means that the form has no password field, which differs from a field left empty.
    const SignInRules::CheckedForm form = SignInRules::checkForm(
        _email_box->getText(), _password_box ? std::optional(_password_box->getText()) : std::nullopt);
    if (!form.problem.empty()) {
        showMessage(form.problem);
        return {};
    }
    closeKeyboard();
    // Begun only after the last early return, since a refusal past this point would leave input
    // locked.
    beginWait();
    return form.email;
}

// A key "please_enter_email" takes its title from "please_enter_email_title", so both texts must
// exist.
void LoginFormScene::showMessage(const std::string& key) {
    if (!key.empty()) Device::showMessageBox(tr(key), tr(key + "_title"));
}

}  // namespace zorvic
