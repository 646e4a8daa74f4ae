/*
 * Lays out a word's row and turns touches on it into sound, saving, selection or the full card.
 * init fixes the columns from the panel type, and addButtons hangs the round of callbacks on them.
 * What a touch on the row itself does depends on _selectMode, and showSelection redraws background
 * and mark from _selectMode and _selected. The look of the save button comes from the dictionary
 * through updateWordStatus, not from a flag kept here.
 */
#include "features/dictionary/rows/word_info_panel.h"

#include "core/media/audio_player.h"
#include "features/dictionary/cards/word_info_scene.h"
#include "features/dictionary/lookup/word_texts.h"
#include "features/dictionary/rows/save_button.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kButtonSide = 60;
constexpr float kCheckSide = 48;
constexpr float kSavedMarkHeight = 25;
constexpr Color kSelectedColor = QVColor::getTurtleGreen().withAlpha(75);

float margin() {
    return indent(2);
}

// Where the add or remove button starts.
float secondButtonX() {
    // The first button starts one margin in and is kButtonSide wide, which leaves half a margin
    // between the two.
    return 1.5f * margin() + dp(kButtonSide);
}

}  // namespace

WordInfoPanel* WordInfoPanel::create(const WordBaseInfo& word, PanelType type, bool topLine, bool bottomLine,
                                     float width) {
    return createInitialized<WordInfoPanel>(word, type, topLine, bottomLine, width > 0 ? width : visibleWidth());
}

bool WordInfoPanel::init(const WordBaseInfo& word, PanelType type, bool topLine, bool bottomLine, float width) {
    _word = word;
    const float lastButtonX = type == PanelType::WithDictionaryButton ? secondButtonX() : margin();
    // With margin m, the text starts at 2.5m + 120 dp when there are two buttons and at 2m + 60 dp
    // when there is one.
    const float textX = lastButtonX + dp(kButtonSide) + margin();
    // Room for the check mark is set aside even outside select mode, so entering the mode does not
    // wrap the text anew.
    const float textWidth = width - textX - dp(kCheckSide) - 2 * margin();
    Layout* texts = column(
        textWidth, {wrapped(boldLabel(WordTexts::headword(word), QVFontSize::getM()), textWidth),
                    wrapped(regularLabel(word.translation, QVFontSize::getS(), QVColor::getSteel()), textWidth)});

    setContentSize({width, std::max(dp(kButtonSide), texts->getHeight()) + 2 * margin()});
    setBackgroundColor(Color::White);
    setTouchEnabled(true);
    setTouchCallback([this](Widget*, TouchEvent event) { touchListener(event); });
    if (topLine) CustomWidgets::addTopLine(this, QVColor::getPaleBlue());
    if (bottomLine) CustomWidgets::addBottomLine(this, QVColor::getPaleBlue());
    addButtons(type);
    pin(this, texts, Anchor::TopLeft, {textX, -margin()});
    return true;
}

void WordInfoPanel::addButtons(PanelType type) {
    const float side = dp(kButtonSide);
    Layout* sound = createRowButton(side, QVColor::getPaleGreyThree(), "sound_white.png", side / 2);
    pin(this, named("sound", sound), Anchor::TopLeft, {margin(), -margin()})->onTap([this] {
        audio_btn_pressed_callback();
        playSound();
    });
    // Without the button _saveButton stays null, which updateWordStatus allows for.
    if (type != PanelType::WithDictionaryButton) return;

    const SaveButton::Look look{side, QVColor::getPaleGreyThree(), "icon_word_add.png", side / 2, dp(kSavedMarkHeight)};
    _saveButton = SaveButton::create(look, [this] {
        // The word and the callbacks are read when the button is pressed, so an owner can set the
        // callbacks after create.
        _saveButton->toggleWord(generateAddWordParameter(), word_added_callback, word_removed_callback);
    });
    pin(this, named("save", _saveButton), Anchor::TopLeft, {secondButtonX(), -margin()});
    updateWordStatus();
}

bool WordInfoPanel::isWordInDictionary() const {
    return SaveButton::isSaved(generateAddWordParameter());
}

ZorvicStructs::VideoDictionaryStructs::AddWordParameter WordInfoPanel::generateAddWordParameter() const {
    SaveButton::AddWordParameter parameter;
    parameter.word = _word.word;
    parameter.postId = _word.postId;
    parameter.baseWord = _word.baseWord;
    parameter.translation = _word.translation;
    parameter.partOfSpeech = _word.partOfSpeech;
    return parameter;
}

void WordInfoPanel::updateWordStatus() {
    if (_saveButton) _saveButton->setSaved(isWordInDictionary());
}

void WordInfoPanel::playSound() {
    // Also keeps the remainder below from dividing by zero.
    if (_word.speakers.empty()) return;
    // The index grows without being reset and the remainder wraps it: three speakers give 0, 1, 2,
    // 0. An entry with an empty URL uses up its turn in silence.
    const std::string& url = _word.speakers[_speakerIndex++ % _word.speakers.size()].url;
    if (!url.empty()) AudioPlayer::createExclusive(this).playURL(url, true);
}

void WordInfoPanel::touchListener(TouchEvent event) {
    if (event == TouchEvent::Began) {
        setBackgroundColor(_selectMode ? kSelectedColor : QVColor::getPaleBlue());
    } else if (event == TouchEvent::Cancelled) {
        // A selected row keeps its colour, which is the same one that Began gave it. An unselected
        // row goes back to white in either mode.
        if (!_selected) setBackgroundColor(Color::White);
    } else if (event == TouchEvent::Ended && _selectMode) {
        setSelected(!_selected);
        // Runs after the change, so the owner reads the new state from isSelected.
        selected_callback();
    } else if (event == TouchEvent::Ended) {
        setBackgroundColor(Color::White);
        openCard();
    }
}

void WordInfoPanel::openCard() {
    WordInfoScene* card = WordInfoScene::showWithRequest(
        {.word = _word.word, .expression_form = _word.baseWord, .translation = _word.translation}, true);
    // No card may come back, and then there is nothing to connect.
    if (!card) return;
    card->close_callback = word_info_scene_close_callback;
    // The card can outlive the row, hence the guard. The word it passes is not needed, as the
    // dictionary is asked again.
    card->add_word_callback = guarded(this, [this](const std::string&) { updateWordStatus(); });
}

void WordInfoPanel::setSelectMode(bool on) {
    _selectMode = on;
    // Cleared before the redraw, so that the background returns to white. It also keeps a
    // selection from existing outside the mode.
    if (!on) _selected = false;
    showSelection();
    if (_touchableOnlySelectMode) setTouchEnabled(on);
}

void WordInfoPanel::setSelected(bool selected) {
    if (!_selectMode) return;
    _selected = selected;
    showSelection();
}

void WordInfoPanel::setTouchableOnlySelectMode(bool only) {
    _touchableOnlySelectMode = only;
    // Takes effect at once: a row outside select mode stops taking touches until setSelectMode
    // turns the mode on.
    if (only) setTouchEnabled(_selectMode);
}

void WordInfoPanel::showSelection() {
    setBackgroundColor(_selected ? kSelectedColor : Color::White);
    // The mark is made anew at each redraw, and the member is emptied first, so it never points at
    // a removed node when the mode is off.
    if (_checkIcon) std::exchange(_checkIcon, nullptr)->removeFromParent();
    if (!_selectMode) return;
    Sprite* icon =
        _selected
            ? pictureOfWidth("personal_plan/week_day_checkbox_selected.png", dp(kCheckSide), QVColor::getTurtleGreen())
            : pictureOfWidth("personal_plan/week_day_checkbox.png", dp(kCheckSide), QVColor::getLightBlueGreyThree());
    // The height is that of the buttons' middle, so the mark lines up with them and not with the
    // centre of a row made tall by its text.
    _checkIcon = place(this, named(_selected ? "checked" : "unchecked", icon), Anchor::Right,
                       {getWidth() - margin(), getHeight() - margin() - dp(kButtonSide) / 2});
}

}  // namespace zorvic
