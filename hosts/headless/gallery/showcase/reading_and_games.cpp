// The widgets of the reading, listening and game screens.

#include "hosts/headless/gallery/showcase.h"
#include "ui/toolkit.h"
#include "ui/widgets/counters/circle_progress.h"
#include "ui/widgets/counters/count_widget.h"
#include "ui/widgets/counters/time_left_widget.h"
#include "ui/widgets/games/swype_card_layout.h"
#include "ui/widgets/games/zorvic_button.h"
#include "ui/widgets/games/zorvic_text_button.h"
#include "ui/widgets/hint_popup.h"
#include "ui/widgets/player/player_panel.h"
#include "ui/widgets/player/setting_slider.h"
#include "ui/widgets/player/zorvic_sound_button.h"
#include "ui/widgets/text/timing_widget.h"

namespace zorvic {
namespace {

// As compile-time constants these colours are ready before any Showcase in this namespace is
// constructed, whatever the order of initialisation.
constexpr Color kInk = QVColor::getDarkGreyBlue();
constexpr Color kGreen = QVColor::getTurtleGreen();

// The rows are taken by value because a spacer is inserted in front of them. It has no height, but
// as the first row it makes the gap of indent(4) fall above the first real row too.
void fillPage(Layout* page, std::vector<Node*> rows) {
    rows.insert(rows.begin(), spacer(0));
    stackDown(page, rows, indent(4));
}

// The texts and the slider share this width, so their edges line up on a page.
float textWidth() {
    return visibleWidth() - indent(6);
}

// Text is either a plain string or the word list from wordsOfPhrase, and the argument picks the
// matching create. A phrase with expression markup has to go through wordsOfPhrase first.
template <class Text>
TranslationWidget* touchableText(const Text& text, const std::string& font, float size) {
    TranslationWidget* widget = TranslationWidget::create(text, kInk, font, size);
    widget->setDimensions(textWidth(), 0);
    return widget;
}

// Read at a word a second.
Node* readAlongText(const std::vector<std::string>& texts, float time) {
    std::vector<TimingWidget::TimingSentence> sentences;
    // The clock runs on across sentences and is not reset, so each sentence starts where the one
    // before it ended.
    float clock = 0;
    for (const std::string& text : texts) {
        // This reference holds only until the next emplace_back, which may move the elements. It
        // is used within this round of the loop alone.
        TimingWidget::TimingSentence& sentence = sentences.emplace_back();
        sentence.start = clock;
        for (const FormattedWord& word : wordsOfText(text)) {
            // A word lasts from the clock to one second later. The three words of the first sample
            // sentence take 0 to 1, 1 to 2 and 2 to 3, so that sentence ends at 3 and the next
            // starts there. A text without words never sets its end.
            sentence.words.push_back({clock, clock + 1, word});
            sentence.end = ++clock;
        }
    }
    TimingWidget* widget = TimingWidget::create(sentences, kInk, QVFontName::getRegularTTF(), QVFontSize::getM());
    widget->setDimensions(textWidth(), 0);
    // With the sample time of 10.5 the second sentence is being read. Its words start at 3, so the
    // eighth one, "and", runs from 10 to 11 and is the current one.
    widget->highlight(time);
    return widget;
}

// Covers an expression of two words, centred white text on a translucent background, HTML-like
// markup with an address too long for its line, and a text being read aloud.
const Showcase kTexts("TouchableText", [](Layout* page) {
    TranslationWidget* phrase =
        touchableText(wordsOfPhrase(R"(She never <expr data-base="give up">gave up</expr> on her well-known dream.)"),
                      QVFontName::getBoldTTF(), QVFontSize::getL());
    phrase->setWordColor(1, kGreen);
    TranslationWidget* subtitle = touchableText("Wake up, Bear! Spring is here.", QVFontName::getRegularTTF(), dp(32));
    subtitle->setHorizontalAlignment(TextAlign::Center);
    subtitle->setTextColor(Color::White);
    subtitle->setBackground(Color::Black.withAlpha(170));
    fillPage(page, {phrase, subtitle,
                    touchableText("Спасибо за <em>урок</em>!<br>More at https://zorvic.example/lessons/"
                                  "averyveryveryveryveryveryveryverylongaddress today",
                                  QVFontName::getRegularTTF(), QVFontSize::getS()),
                    readAlongText({"It was late.", "The old lighthouse keeper climbed the stairs and lit the lamp.",
                                   "Far away a ship turned for home."},
                                  10.5f)});
});

// Only the full panel gets a caption, as the compact one is passed an empty string. The previous
// button is disabled on both.
Node* playerPanel(PlayerPanel::PlayerPanelType type) {
    PlayerPanel* panel = PlayerPanel::create(type);
    panel->_audio_player = AudioPlayer::create(nullptr);
    panel->updateTime(1325, 4000, type == PlayerPanel::PlayerPanelType::Full ? "Chapter 2" : "");
    panel->setPrevEnabled(false);
    std::exchange(panel->_audio_player, {}).release();
    return panel;
}

// The page sets a button that was told to play beside one that was not, to compare the two states.
// The background colour is needed because the button's own colours are both white.
Node* soundButton(bool playing) {
    ZorvicSoundButton* button = ZorvicSoundButton::createUrl(dp(110), "", Color::White, Color::White);
    button->setBackground(QVColor::getAzureTwo(), dp(16));
    if (playing) button->play();
    return button;
}

// Both panel types and both states of the sound button are on one page. The slider sets each of
// its colours, so none of the defaults show here.
const Showcase kPlayers("PlayerWidgets", [](Layout* page) {
    SettingSlider* slider = SettingSlider::create(dp(8), dp(36), 5, 20, 1);
    slider->setWidth(textWidth());
    slider->setProgressBallColor(kGreen);
    slider->setProgressLineForegroundColor(kGreen);
    slider->setProgressLineBackgroundColor(QVColor::getPaleBlue());
    slider->setCurrentValue(11);
    fillPage(page,
             {slider, row({soundButton(false), soundButton(true)}, indent(3)),
              playerPanel(PlayerPanel::PlayerPanelType::Compact), playerPanel(PlayerPanel::PlayerPanelType::Full)});
});

// The page asks for 0, 42.7 and 100, which covers both ends of the range and a value that is not
// whole.
Node* ring(float percent) {
    CircleProgress* progress = CircleProgress::create(dp(130), {kGreen, kInk, QVFontName::getBoldSystem(), dp(30)});
    progress->setPercent(percent);
    return progress;
}

Node* textPiece(const std::string& text) {
    ZorvicTextButton* piece = ZorvicTextButton::create();
    piece->setText(text);
    return piece;
}

// Only the width depends on the type: a jigsaw tile is 110 by 80 and any other 80 by 80. Both
// colours are set whatever the type, so callers need not know which one a type uses.
Node* letterTile(const std::string& letter, ZorvicButton::ZorvicBtnType type) {
    ZorvicButton* tile = ZorvicButton::create(dp(type == ZorvicButton::ZorvicBtnType::Jigsaw ? 110 : 80, 80), type);
    tile->setZorvicBtnColor(QVColor::getLightSkyBlueTwo());
    tile->setZorvicSquareBtnColor(QVColor::getAzureTwo(), ZorvicButton::SquarePart::Border);
    pin(tile, boldLabel(letter, QVFontSize::getXL()));
    return tile;
}

const Showcase kGames("GameWidgets", [](Layout* page) {
    using Type = ZorvicButton::ZorvicBtnType;
    // The zero-height spacer between the two counters adds a second gap there, setting them
    // further apart than the other rows.
    fillPage(page, {TimeLeftWidget::create(dp(70), 3725, "timer_training.png", kInk, QVColor::getSteel()), spacer(0),
                    CountWidget::create(dp(70), 42, "whiteBtn.png", Color::White),
                    row({ring(0), ring(42.7f), ring(100)}, indent(3)),
                    row({textPiece("I"), textPiece("want to"), textPiece("sleep")}, indent()),
                    row({letterTile("c", Type::Jigsaw), letterTile("a", Type::Jigsaw), letterTile("t", Type::Square)},
                        indent())});
});

// Each answer deals the same word again, so the page never runs out of cards. The call is nested
// in a callback and happens when a card is answered, not at once, so it doesn't recurse without
// end. The lambda keeps a bare pointer, so the layout must still exist whenever an action runs.
void dealCard(SwypeCardLayout* cards) {
    const SwypeCardLayout::CardAction dealNext{true, [cards] { dealCard(cards); }};
    // A new label is made for each deal, and one action serves all three outcomes, so the card can
    // be sent away in whichever direction with the same effect.
    cards->showCard(boldLabel("lighthouse", QVFontSize::getXXL()), dealNext, dealNext, dealNext, true);
}

const Showcase kSwipeCard("SwipeCard", [](Layout* page) {
    page->setBackgroundColor(QVColor::getPaleGreyThree());
    SwypeCardLayout* cards = SwypeCardLayout::create();
    // The layout gets its size and both buttons before the first card is dealt, so the card enters
    // a finished layout.
    cards->setContentSize(page->getContentSize());
    cards->setLeftButton("No", QVColor::getTomatoTwo());
    cards->setRightButton("Yes", kGreen);
    dealCard(cards);
    page->addChild(cards);
});

// Sets the title, both buttons and the picture, to show the popup at its fullest.
const Showcase kHint("Hint", [](Layout* page) {
    page->addChild(HintPopup::create({.title = "Well done!",
                                      .text = "You have repeated all of today's words. Come back tomorrow for more.",
                                      .btn_text = tr("continue"),
                                      .close_btn_text = "Later",
                                      .show_picture = true}));
});

// Twelve copies of a sentence of 70 characters, counting its trailing space, make 840 characters,
// meant to be more than the popup can show at once.
const Showcase kLongHint("HintScrolling", [](Layout* page) {
    std::string text;
    for (int times = 0; times < 12; ++times)
        text += "Drag the card to the right if you know the word, or else to the left. ";
    page->addChild(HintPopup::create({.title = "How to play", .text = text, .btn_text = tr("continue")}));
});

// Only the text is given, so the title, buttons and picture stay at their defaults. This is the
// smallest popup of the three.
const Showcase kShortHint("HintShort", [](Layout* page) { page->addChild(HintPopup::create({.text = "Saved"})); });

}  // namespace
}  // namespace zorvic
