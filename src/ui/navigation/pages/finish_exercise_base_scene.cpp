/*
 * Lays out the screen after an exercise from top to bottom: the card, the two buttons, then
 * recommendations or, offline, a note in their place. Each part is hung from the bottom edge of
 * the one before it, so initUI must add them in this order. Derived classes supply the card, the
 * contents of the list and what the buttons do.
 */
#include "ui/navigation/pages/finish_exercise_base_scene.h"

#include "core/connection/connection_status_helper.h"
#include "core/localization/text_strings_manager.h"
#include "core/screen/screen_scale.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"

namespace zorvic {
namespace {

constexpr Color kBackground{244, 248, 251};
constexpr Color kRepeatColor{79, 175, 124};
constexpr Color kPhrasesColor{35, 140, 217};

// The font, size and colour of the title come from the text style with this id; the colour passed
// in tints the button itself.
Button* createActionButton(Size size, const std::string& styleId, const std::string& title, Color color) {
    const auto style = TextStringsManager::getInstance()->getTextString(styleId);
    Button* button = CustomWidgets::createButton("whiteBtn2.png", "whiteBtn2.png", size);
    button->setColor(color);
    button->setTitle(title, style.fontName, plainDp(style.size), style.color);
    return button;
}

Label* createNote(const std::string& text) {
    return regularLabel(text, plainDp(36), QVColor::getSlate());
}

}  // namespace

FinishExerciseBaseScene::FinishExerciseBaseScene() : cardGap(dp(10)) {}

void FinishExerciseBaseScene::initTopAdditionalParams(TopPanel* panel) {
    panel->addBackButton()->setSimpleCaption(tr("task_completed"));
}

void FinishExerciseBaseScene::back() {
    SceneManager::popScene(1);
}

void FinishExerciseBaseScene::initUI() {
    addChild(ColorLayer::create(kBackground, getContentSize()));
    columns = ScreenSizeManager::isTablet() ? 2 : 1;
    // There is a gap on both sides of every column, hence one gap more than columns. A width of
    // 1000 with gaps of 10 gives one card of 980 or two of 485. This must precede
    // createExercisePreview, which uses the result.
    cardWidth = (getWidth() - cardGap * (columns + 1)) / columns;

    // Heights are measured upwards, so going down the screen means subtracting.
    const Node* card = pin(this, createExercisePreview(), Anchor::Top, {0, -2 * cardGap});
    addButtons(bottomOf(card) - 2 * cardGap);
    if (ConnectionStatusHelper::isInternetConnected()) {
        addRecommendations(bottomOf(showPhrasesButton) - 3 * cardGap);
    } else {
        addOfflineNote(bottomOf(showPhrasesButton) - 4 * cardGap);
    }
}

void FinishExerciseBaseScene::addButtons(float top) {
    // In one column the pair is as wide as the card; in two it is a quarter wider than one card. A
    // card of 485 gives a pair of 606.25, and with a gap of 10 each button is 298.125 wide.
    const float pairWidth = cardWidth * (columns == 1 ? 1 : 1.25f);
    const Size size{(pairWidth - cardGap) / 2, plainDp(80)};
    repeatButton = createActionButton(size, "1-14", tr("grammar_repeat"), kRepeatColor);
    repeatButton->onTap([this] { repeatExercise(); });
    showPhrasesButton = createActionButton(size, "1-15", tr("show_phrases"), kPhrasesColor);
    showPhrasesButton->onTap([this] { showPhrases(); });
    // The buttons meet half a gap to each side of the middle: at 495 and 505 for a width of 1000
    // and a gap of 10.
    place(this, repeatButton, Anchor::TopRight, {(getWidth() - cardGap) / 2, top});
    place(this, showPhrasesButton, Anchor::TopLeft, {(getWidth() + cardGap) / 2, top});
}

void FinishExerciseBaseScene::addRecommendations(float top) {
    const Label* header = place(this, createNote(tr("videozorvics_recommend")), Anchor::Top, {getWidth() / 2, top});
    scroll = pin(this, DynamicLoadingScrollView::create(columns, cardGap, cardGap), Anchor::BottomLeft);
    // The list stands on the bottom edge, so the height at which the header ends is also the room
    // beneath it: 600 leaves a list of 580 with gaps of 10.
    scroll->setContentSize({getWidth(), bottomOf(header) - 2 * cardGap});
    scroll->setBackgroundColor(kBackground);
    scroll->setBounceEnabled(true);
    scroll->_bottom_inset = SafeAreaInsetsHelper::getBottom();
    scroll->_load_disabled = true;
    // Comes last, so that derived classes fill a list that already has its size and settings.
    fillScroll();
}

void FinishExerciseBaseScene::addOfflineNote(float top) {
    Label* note = wrapped(createNote(tr("recommended_only_with_internet")), 0.9f * getWidth(), TextAlign::Center);
    place(this, note, Anchor::Top, {getWidth() / 2, top});
}

}  // namespace zorvic
