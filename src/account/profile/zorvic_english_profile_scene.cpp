/*
 * Builds the account sheet as a run of blocks made by free functions that know nothing of the
 * scene: who the user is, level and prizes, two lists of rows, and the app version. The rows of
 * both lists are first described as plain data and then turned into panels by shared code, so
 * adding a row means adding an entry. User, language and store are read while the blocks are being
 * built, and taps lead to other sheets, popups or web pages.
 */
#include "account/profile/zorvic_english_profile_scene.h"

#include "account/sign_in/sign_out.h"
#include "base/format.h"
#include "base/utf8.h"
#include "core/localization/localization_api_manager.h"
#include "core/localization/tr.h"
#include "core/platform/device.h"
#include "core/platform/native_alert.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/platform/device.h"
#include "ui/navigation/popups/localization_popup.h"
#include "ui/navigation/scene_manager.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/sprite_url.h"
#include "ui/widgets/factory/content_blocks.h"

namespace zorvic {
namespace {

constexpr int kHighestLevel = 80;
constexpr Color kBodyColor{233, 240, 243};
constexpr Color kSeparatorColor{224, 231, 238};
constexpr Color kCurrencyColor{49, 151, 217};
constexpr Color kVersionColor{146, 163, 178};

// One row of a list. The lists below fill it by position, so the order of the fields is part of
// its use.
struct PanelInfo {
    std::string text;
    std::function<void()> action;
    // Detail rows have none.
    std::string icon;
    // Of the row's height.
    float iconScale = 1;
    // Colours the text only; the icon follows iconTint. A row that should be red throughout must
    // therefore set both, as the deletion row does.
    Color color = QVColor::getDarkGreyBlue();
    Color iconTint = Color::White;
};

// Returns its argument, so that it can wrap the expression that creates a layout.
Layout* whitened(Layout* layout) {
    layout->setBackgroundColor(Color::White);
    return layout;
}

// The sheet is captured by value, so the action can be kept by a row long after this call has
// returned.
std::function<void()> raising(SceneType sheet) {
    return [sheet] { SceneManager::showSceneFromBottom(sheet); };
}

// A page of the service's site that opens signed in.
std::string ownPageUrl(const std::string& path) {
    return ZorvicEnglishAPIManager::getInstance()->urlWithAutologinParams(
        ApiRequest(path).withoutSuffix().param("user_id", currentUserId()).url());
}

// Profiles are deleted on the site, whose address must be made while the learner is still signed in.
void confirmProfileDeletion() {
    NativeAlert::confirm("", tr("delete_profile_question"), tr("cancel"), "ОК", [] {
        const std::string page = ownPageUrl("/user");
        signOutAndRestart();
        Device::openURL(page);
    });
}

Node* createUserInfoLayout(float width) {
    // Long names and addresses are cut short so that four indents of the width stay free.
    const auto fitted = [width](Label* label) { return ellipsized(label, width - indent(4)); };
    return whitened(
        column(width, {spacer(indent(2)), CustomWidgets::createUserAvatar(currentUserId(), dp(110, 110)),
                       spacer(indent(2)), fitted(boldLabel(currentUser().name, QVFontSize::getXL())), spacer(indent()),
                       fitted(regularLabel(currentUser().email, QVFontSize::getS())), spacer(indent(2))}));
}

// The text ends in a colon and a space, which this caption does without.
std::string levelCaption() {
    // Decoded first so that whole characters are dropped: cutting two bytes from UTF-8 text could
    // split a letter. "Level: " becomes "Level".
    std::u32string name = utf8::decode(tr("voc_test_lvl"));
    // The size is unsigned, so without the check a text of one character would ask for a huge
    // size.
    if (name.size() >= 2) name.resize(name.size() - 2);
    // A level outside the range is shown as its nearest end: 95 reads as 80 and -1 as 0.
    return formatText("%s %d %s %d", utf8::encode(name).c_str(), std::clamp(currentUser().level, 0, kHighestLevel),
                      tr("from").c_str(), kHighestLevel);
}

// Two buttons of half the width side by side: the level on the left, which has no action, and the
// currency on the right, which opens the prizes page.
Node* createUserInfoButtons(float width) {
    const Size half{width / 2, dp(75)};
    Layout* block = whitened(Layout::create({width, half.height}));
    ColorButton::Option look{.color = Color::White,
                             .text_config = {levelCaption(), QVFontSize::getXS(), QVColor::getDarkGreyBlue(),
                                             QVFontName::getRegularSystem()}};
    pin(block, ColorButton::createWithOption(half, look), Anchor::TopLeft);

    // The halves differ only in text, so the same option serves again once the first button has
    // been made.
    look.text_config.text = "x " + std::to_string(currentUser().currencyCount);
    ColorButton* prizes = pin(block, named("prizes", ColorButton::createWithOption(half, look)), Anchor::TopRight);
    prizes->addCenterIconAndLabel("zorvic_icon_white.png", 0.55f, indent(1.5), true, kCurrencyColor);
    // The address is made at the tap, not when the sheet is built, so it carries the autologin
    // parameters of that moment.
    prizes->onTap([] { Device::openURL(ownPageUrl("/plan_prizes")); });

    pin(block, ColorLayer::create(kSeparatorColor, {1, half.height / 2}));
    return block;
}

// The icon's size is a share of the row's height: a scale of 0.25 in a row 100 high gives 25.
Node* createPanel(const PanelInfo& info, float width) {
    const float height = QVSizes::getDefaultSettingPanelHeight();
    Layout* panel = whitened(Layout::create({width, height}));
    if (!info.icon.empty()) {
        place(panel, picture(info.icon, height * info.iconScale, info.iconTint), Anchor::Center,
              {indent(5), height / 2});
    }
    // With an icon centred at 5 indents the text starts at 10 to clear it; without one it moves
    // out to 3.
    pin(panel, regularLabel(info.text, QVFontSize::getM(), info.color), Anchor::Left,
        {indent(info.icon.empty() ? 3 : 10), 0});
    CustomWidgets::addBottomLine(panel, kSeparatorColor);
    panel->onTap(info.action);
    return panel;
}

// Needs at least one row, since the first panel is used without a check. Both lists below begin
// with an unconditional entry.
Node* createPanels(const std::vector<PanelInfo>& infos, float width) {
    std::vector<Node*> panels;
    for (const PanelInfo& info : infos) panels.push_back(createPanel(info, width));
    // Rows draw their own bottom line, so only the first needs one on top; more would double the
    // lines between neighbours.
    CustomWidgets::addTopLine(panels.front(), kSeparatorColor);
    return column(width, panels);
}

std::vector<PanelInfo> detailsPanels() {
    std::vector<PanelInfo> panels = {{tr("profile_tempo"), raising(SceneType::ProfileCharts)}};
    if (currentLanguage() == "ru") panels.push_back({tr("subscriptions"), raising(SceneType::NotificationSettings)});
    return panels;
}

std::vector<PanelInfo> actionPanels() {
    constexpr Color kRed = QVColor::getTomatoTwo();
    std::vector<PanelInfo> panels = {{tr("feedback"), raising(SceneType::Feedback), "letter_icon.png", 0.25f}};
    // The row appears only when there is a choice to make, that is, from two languages up.
    if (LocalizationAPIManager::getInstance()->getPossibleLanguages().size() > 1) {
        const auto chooseLanguage = [] { SceneManager::showPopup(LocalizationPopup::create()); };
        panels.push_back({tr("select_language"), chooseLanguage, "language_icon.png", 0.38f});
    }
    panels.push_back({tr("exit"), confirmSignOut, "exit_icon.png", 0.3f, kRed});
    panels.push_back({tr("delete_profile"), confirmProfileDeletion, "delete_icon.png", 0.3f, kRed, kRed});
    return panels;
}

// A letter after the version tells the store builds apart: 3.2 reads "v. 3.2h" for huawei and "v.
// 3.2g" for any other store.
Node* createTransparentVersionLayout(float width) {
    const float gap = dp(30);
    const std::string version =
        "v. " + DeviceInfo::getApplicationVersion() + (ZorvicStringUtils::getStoreParam() == "huawei" ? "h" : "g");
    return column(width, {spacer(gap), picture("version_mark.png", dp(80), kVersionColor), spacer(gap),
                          regularLabel(version, QVFontSize::getS(), kVersionColor), spacer(gap)});
}

}  // namespace

std::string ZorvicEnglishProfileScene::getTopTitle() const {
    return tr("profile");
}

void ZorvicEnglishProfileScene::showContent() {
    const float width = getWidth();
    setBodyScrollColor(kBodyColor);
    addOnScroll(createUserInfoLayout(width));
    addOnScroll(createUserInfoButtons(width));
    addOnScroll(createPanels(detailsPanels(), width));
    addOnScroll(spacer(dp(30)));
    addOnScroll(createPanels(actionPanels(), width));
    addOnScroll(createTransparentVersionLayout(width));
}

}  // namespace zorvic
