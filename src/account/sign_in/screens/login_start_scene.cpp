/*
 * Offers a guest the ways into an account: registration, sign-in by address and the social
 * networks available in this language and store. The layout grows from the bottom up, and the
 * illustration takes whatever height is left under the title. Address buttons open their forms,
 * while social buttons start the login right here behind the locked wait.
 */
#include "account/sign_in/screens/login_start_scene.h"

#include "account/sign_in/screens/login_style.h"
#include "account/sign_in/sign_in_rules.h"

namespace zorvic {
namespace {

using SocialHelper::SocialType;

constexpr float kGap = 26;
constexpr float kSocialButtonSide = 96;

struct SocialButton {
    SocialType type;
    const char* name;
    const char* picture;
    const char* action;
    bool isOffered;
};

// Availability is worked out anew at each call from the language and the store; entries not
// offered stay in the list and are skipped when the row is built.
std::vector<SocialButton> socialButtons() {
    return {
        {SocialType::Facebook, "facebook", "fb_icon.png", "03 фейсбук авторизация", false},
        {SocialType::VK, "vk", "vk_icon.png", "04 вконтакте авторизация", SignInRules::offersVk(currentLanguage())},
        {SocialType::Google, "google", "gp_icon.png", "05 гугл авторизация",
         SignInRules::offersGoogle(ZorvicStringUtils::getStoreParam())},
    };
}

Widget* createSocialBtn(const std::string& file) {
    Widget* button = CustomWidgets::createWidgetTouchable(dp(kSocialButtonSide, kSocialButtonSide));
    pin(button, pictureOfWidth(file, button->getWidth()));
    return button;
}

}  // namespace

void LoginStartScene::initUI() {
    using namespace LoginStyle;
    reportPageView("05.01 auth: создайте аккаунт");
    addBackground(this, kBackground);

    Label* title = boldLabel(tr("login_start_title_v2"), dp(44), kHeading);
    pin(this, wrapped(title, 0.85f * getWidth(), TextAlign::Center), Anchor::Top, {0, -getHeight() / 8});

    // The terms must be placed first, since the buttons stand on their top edge, and the
    // illustration is in turn measured from the buttons.
    Node* terms = addTerms(getWidth() - 2 * dp(kGap), dp(kGap), "07 условия пользовательского соглашения");
    Node* registration =
        createEmailBtn(tr("login_register"), kGreen, Color::White, "01 зарегистрироваться", SceneType::LoginNewProfile);
    Node* email = createEmailBtn(tr("login_start_enter"), Color::White, kGreen, "02 войти", SceneType::LoginEmail);
    Node* choices = column(0, {registration, spacer(dp(kGap)), email, spacer(1.5f * dp(kGap)), createSocialRow()});
    pin(this, choices, Anchor::Bottom, {0, topOf(terms) + dp(45)});

    addPictureBetween(topOf(choices), bottomOf(title));
}

// As high without a button as with them, so that the rest of the screen is the same in every build.
Node* LoginStartScene::createSocialRow() {
    std::vector<Node*> buttons;
    for (const SocialButton& social : socialButtons()) {
        if (!social.isOffered) continue;
        Widget* button = named(social.name, createSocialBtn(social.picture));
        // The entry is captured by value because the list is a temporary that is gone before a
        // tap. Its text pointers stay valid, as they point to literals.
        button->onTap([this, social] {
            reportClick(social.action);
            socialLogin(social.type);
        });
        buttons.push_back(button);
    }
    return buttons.empty() ? spacer(dp(kSocialButtonSide)) : row(buttons, dp(kGap));
}

Node* LoginStartScene::createEmailBtn(const std::string& caption, Color face, Color text, const std::string& action,
                                      SceneType form) {
    ColorButton* button = LoginStyle::createButton(dp(600, 80), caption, face, text);
    // The action is copied into the callback, since the reference may not outlive this call.
    button->onTap([this, action, form] {
        reportClick(action);
        SceneManager::pushScene(form);
    });
    return button;
}

void LoginStartScene::addPictureBetween(float bottom, float top) {
    Sprite* illustration = picture("social_login_image.png");
    // On a low screen the title and the buttons may meet; the height then becomes 0 rather than
    // negative. Between 600 and 1000 the picture gets a height of 400, centred at 800.
    fitInside(illustration, {dp(560), std::max(top - bottom, 0.f)});
    place(this, illustration, Anchor::Center, {getWidth() / 2, (bottom + top) / 2});
}

void LoginStartScene::socialLogin(SocialType type) {
    // If the network gave no address, the guest is led to registration to type one in. Other codes
    // only end the wait, without a message from here.
    const auto refused = whileOnTop(this, [](const std::string& code) {
        if (code == "social_email_not_provided") SceneManager::pushScene(SceneType::LoginNewProfile);
    });
    beginWait();
    // The refusal is wrapped twice: afterWait, outermost, unlocks input first, and only then does
    // the inner callback decide whether to open the form.
    ZorvicEnglishLoginManager::getInstance()->startSocialLogin(type, enterAppAfterWait(), afterWait(refused));
}

}  // namespace zorvic
