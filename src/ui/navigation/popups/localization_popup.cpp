/*
 * Shows the available languages as a list of radio rows and switches the app to the one confirmed.
 * showContent sizes the popup by the number of languages, builds the bar, buttons and rows, and
 * marks the current language through select. A tap on a row only changes selectedLanguage and the
 * marks; nothing reaches the localization manager until newLocalization compares the choice with
 * the language at opening and calls switchLanguage.
 */
#include "ui/navigation/popups/localization_popup.h"

#include "core/localization/localization_api_manager.h"
#include "core/user/reset_helper.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/scroll_view.h"
#include "ui/navigation/scene_manager.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr Color kBarColor{29, 165, 222};
constexpr Color kGreen{113, 178, 111};
constexpr Color kNameColor{51, 51, 51};
constexpr size_t kMaxRowsShown = 5;
constexpr float kFontSize = 35;

// Design points.
constexpr float kRowHeight = 76;
constexpr float kMargin = 50;
constexpr float kListMargin = 33;
constexpr float kButtonHeight = 82;

ColorButton* createButton(const std::string& text, ColorButton::Option look, Color textColor) {
    look.corner_radius = plainDp(10);
    look.text_config = {text, plainDp(kFontSize), textColor, QVFontName::getRegularSystem()};
    return ColorButton::createWithOption(dp(234, kButtonHeight), look);
}

void switchLanguage(const std::string& code) {
    LocalizationAPIManager* texts = LocalizationAPIManager::getInstance();
    texts->setSelectedLanguage(code);
    // Everything stays disabled while the request runs. The failure callback enables it again; the
    // success callback builds the scenes anew instead.
    SceneManager::setAllEnable(false);
    // Neither callback captures the popup, which has been told to close before the request is
    // sent. The managers are reset before the first scene loads, so that it does not start on
    // their earlier state.
    const auto startOver = [] {
        ResetHelper::resetManagers();
        SceneManager::initBaseScene();
        SceneManager::loadFirstScene();
    };
    texts->sendSelectedLanguage(startOver, [] { SceneManager::setAllEnable(true); });
}

}  // namespace

LocalizationPopup* LocalizationPopup::create() {
    return createInitialized<LocalizationPopup>();
}

void LocalizationPopup::showContent() {
    initialLanguage = currentLanguage();
    std::vector<std::string> codes;
    for (const auto& language : LocalizationAPIManager::getInstance()->getPossibleLanguages()) {
        codes.push_back(language.code);
    }
    // The popup grows by 76 points a language up to five: three languages make it 522 high, and
    // eight make it 674, as five do. Further rows are reached by scrolling.
    setBackgroundContentSize(dp(588, 294 + kRowHeight * std::min(codes.size(), kMaxRowsShown)));
    addRoundedCorners();
    Node* cross = addPopUpCloseBtn(dp(75), Color::White, 0.5f);
    // At its usual distance from the corner, the white cross would reach below the bar.
    cross->setPosition(getBackgroundSize().at(Anchor::TopRight));
    const float barHeight = cross->getHeight();
    addTopBar(barHeight);

    Layout* body = Layout::create({background->getWidth(), background->getHeight() - barHeight});
    addToBackground(body);
    addButtons(body);
    addList(body, codes);
    // Has to follow addList, since it marks the rows that createRow has recorded.
    select(initialLanguage);
}

void LocalizationPopup::addTopBar(float height) {
    RoundedBox* bar =
        RoundedBox::create({background->getWidth(), height}, QVSizes::getDefaultCornerRadius(), kBarColor);
    // The lower corners stay square because the body continues straight below the bar.
    bar->setRoundedCorners({.bottomLeft = false, .bottomRight = false});
    pin(background, bar, Anchor::Top);
    pin(bar, regularLabel(tr("select_language"), plainDp(kFontSize), Color::White), Anchor::Left, {dp(30), 0});
}

void LocalizationPopup::addButtons(Node* body) {
    const float margin = dp(kMargin);
    pin(body, createButton(tr("cancel"), {.border_color = kGreen}, kGreen), Anchor::BottomLeft, {margin, margin})
        ->onTap([this] { back(); });
    pin(body, createButton(tr("select"), {.color = kGreen, .is_3d = true}, Color::White), Anchor::BottomRight,
        {-margin, margin})
        ->onTap([this] { newLocalization(); });
}

void LocalizationPopup::addList(Node* body, const std::vector<std::string>& codes) {
    // What is taken off the height is the margin above and below the list, the button and the
    // margin under it: 66 + 82 + 50 = 198 points.
    const Size size{body->getWidth() - dp(2 * kMargin),
                    body->getHeight() - dp(2 * kListMargin + kMargin + kButtonHeight)};
    ScrollView* list = Utils::createScrollView(ScrollView::Direction::Vertical, size);
    list->setBounceEnabled(false);
    pin(body, list, Anchor::Top, {0, -dp(kListMargin)});

    std::vector<Node*> rows;
    for (const std::string& code : codes) rows.push_back(createRow(code, size.width));
    stackDown(list, rows);
}

Node* LocalizationPopup::createRow(const std::string& code, float width) {
    Layout* row = named(code, Layout::create({width, dp(kRowHeight)}));
    // The code is captured by value, as the tap comes long after the reference passed in has
    // ended.
    row->onTap([this, code] { select(code); });

    CheckBox* mark = CheckBox::create("trainings/radio_btn.png", "trainings/radio_btn_selected.png");
    // Leaves the tap to the row, so the mark cannot change by itself and follows select alone.
    mark->setTouchEnabled(false);
    mark->setColor(kGreen);
    fitWidth(mark, dp(42));
    pin(row, mark, Anchor::Left);

    const std::string title = tr(code + "_select_language_name");
    // A language whose name has no translation is still listed, under its bare code.
    Label* name = regularLabel(title.empty() ? code : title, plainDp(kFontSize), kNameColor);
    pin(row, name, Anchor::Left, {rightOf(mark) + dp(20), 0});
    _rows.push_back({code, mark, name});
    return row;
}

void LocalizationPopup::select(const std::string& code) {
    selectedLanguage = code;
    // Every row is set, not just the chosen one, which clears the previous mark. A code without a
    // row leaves all of them unmarked.
    for (const Row& row : _rows) {
        row.mark->setSelected(row.code == code);
        row.name->setFont(row.code == code ? QVFontName::getBoldSystem() : QVFontName::getRegularSystem());
    }
}

void LocalizationPopup::newLocalization() {
    closePopUp();
    // Confirming the language that was already in use just closes the popup, without a request or
    // a restart.
    if (selectedLanguage != initialLanguage) switchLanguage(selectedLanguage);
}

}  // namespace zorvic
