/*
 * Attaches a strip for a tapped word to a parent node and keeps it up to date. It is drawn blank
 * first, then the card is taken from the local dictionary when offline or requested from the
 * service, and showCard draws the strip again with texts and zones. Each redraw discards the old
 * nodes and builds new ones from the fields, so whatever must survive a rotation is kept in _card,
 * _sentence, _loaded and _saved. Adding a word is shown as done at once and taken back if the
 * request fails.
 */
#include "features/dictionary/cards/word_info_bottom_popup.h"

#include "core/api/api_request.h"
#include "core/connection/connection_status_helper.h"
#include "core/media/audio_player.h"
#include "core/platform/back_key_android_helper.h"
#include "core/platform/device_orientation_helper.h"
#include "features/dictionary/cards/card_blocks.h"
#include "features/dictionary/cards/word_info_scene.h"
#include "features/dictionary/lookup/local_dictionary_helper.h"
#include "features/dictionary/lookup/word_texts.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/zorvic_english_loader.h"

namespace zorvic {
namespace {

constexpr Color kLineColor{224, 231, 238};
// Also the height of the word strip.
constexpr float kZoneSide = 100;
constexpr float kFontSize = 35;
constexpr float kSoundIconHeight = 35;
constexpr float kAddIconShare = 0.4f;
constexpr float kSentenceMargin = 20;

// A zone is as high as the word strip, so pinning it to a top corner makes it cover that whole
// end.
Layout* addZone(Node* strip, const std::string& name, Vec2 corner) {
    return pin(strip, named(name, Layout::create(dp(kZoneSide, kZoneSide))), corner);
}

}  // namespace

WordInfoBottomPopup* WordInfoBottomPopup::create(WordFullInfoRequestParams request, Vec2 position, Node* parent,
                                                 std::string sentence) {
    return createInitialized<WordInfoBottomPopup>(std::move(request), position, parent, std::move(sentence));
}

// Without a parent nothing is attached or requested. The strip is placed before the download
// starts, because an offline card arrives within that very call and playSound needs a parent. The
// first rebuild gives the strip its size, in which the loader is then centred.
bool WordInfoBottomPopup::init(WordFullInfoRequestParams request, Vec2 position, Node* parent, std::string sentence) {
    if (!parent) return false;
    _request = std::move(request);
    _request.word = WordTexts::lettersOf(_request.word);
    _sentence = std::move(sentence);
    setTouchEnabled(true);
    place(parent, this, Anchor::BottomLeft, position);
    rebuildStrips();
    startDownload();
    return true;
}

WordInfoBottomPopup::~WordInfoBottomPopup() {
    AudioPlayer::releaseOwnedBy(this);
}

// Registered on entering and withdrawn on leaving, under the same pointer, so the helper keeps no
// callback to a strip that is off stage.
void WordInfoBottomPopup::onEnter() {
    Layout::onEnter();
    BackKeyAndroidHelper::addBackKeyPopupCallback(this, &WordInfoBottomPopup::close);
}

void WordInfoBottomPopup::onExit() {
    BackKeyAndroidHelper::removeBackKeyPopupCallback(this);
    Layout::onExit();
}

void WordInfoBottomPopup::close() {
    // The callback or the removal may drop the last other reference, so the strip holds itself
    // until the end of the method.
    const Ref<Node> alive = this;
    // Replaced before it runs, so a callback that calls close() again does not run twice.
    callIfSet(std::exchange(close_callback, [] {}));
    removeFromParent();
}

void WordInfoBottomPopup::showLoader() {
    removeLoader();
    _loader = pin(this, ZorvicEnglishLoader::create());
    // The loader is a child of this node beside the strips, and a rebuild adds new strips after
    // it. The higher order keeps it in front.
    _loader->setLocalZOrder(1);
}

// Also reached with no loader up, as when showCard runs offline.
void WordInfoBottomPopup::removeLoader() {
    removeChild(std::exchange(_loader, {}));
}

void WordInfoBottomPopup::startDownload() {
    // The offline card is there at once, so no loader is needed.
    if (!ConnectionStatusHelper::isInternetConnected()) return showCard(LocalDictionaryHelper::getCard(_request));
    showLoader();
    WordFullInfoHelper::requestFullInfo(_request,
                                        guarded(this, [this](WordFullInfo card) { showCard(std::move(card)); }),
                                        guarded(this, [this] { removeLoader(); }));
}

void WordInfoBottomPopup::showCard(WordFullInfo card) {
    removeLoader();
    _card = std::move(card);
    // Set before the rebuild, since createWordBack leaves the strip blank until then.
    _loaded = true;
    rebuildStrips();
    playSound();
}

void WordInfoBottomPopup::rebuildStrips() {
    removeChild(_strips);
    _strips = place(this, column(visibleWidth(), {createWordBack(), createSentenceBack()}), Anchor::BottomLeft, {});
    setContentSize(_strips->getContentSize());
    // The loader outlives the rebuild, but the height may have changed with the sentence, so it is
    // centred again.
    if (_loader) _loader->setPosition(getContentSize().center());
}

Node* WordInfoBottomPopup::createWordBack() {
    Layout* strip = named("word_strip", Layout::create({visibleWidth(), dp(kZoneSide)}));
    strip->setBackgroundColor(Color::White);
    strip->onTap([this] { openCard(); });
    if (_loaded) {
        addTexts(strip);
        addSoundZone(strip);
        addAddZone(strip);
    }
    CustomWidgets::addTopLine(strip, kLineColor);
    CustomWidgets::addBottomLine(strip, kLineColor);
    return strip;
}

// Null in landscape or without a sentence, which leaves just the word strip. As each rebuild asks
// again, a rotation adds or drops the sentence. The text wraps inside the margins that the padding
// puts back: with a width of 750 and margins of 20, at 710.
Node* WordInfoBottomPopup::createSentenceBack() const {
    if (_sentence.empty() || DeviceOrientationHelper::isLandscapeNow()) return nullptr;
    const float margin = plainDp(kSentenceMargin);
    Label* label = makeLabel(_sentence, "fonts/MuseoSansCyrl-500.ttf", plainDp(kFontSize), QVColor::getLightGreyBlue());
    Layout* strip = padded(wrapped(label, visibleWidth() - 2 * margin), margin, margin);
    strip->setBackgroundColor(QVColor::getPaleGreyThree());
    CustomWidgets::addBottomLine(strip, kLineColor);
    return strip;
}

// The texts lie between the two zones. On a strip 750 wide with zones of 100 they have the span
// from 100 to 650: a title that ends at 400 leaves 250 for the translations, while one that runs
// past 650 is cut to 550 and stands alone.
void WordInfoBottomPopup::addTexts(Node* strip) const {
    const auto add = [strip](const std::string& text, const std::string& font, float x) {
        return pin(strip, makeLabel(text, font, plainDp(kFontSize), QVColor::getSlate()), Anchor::Left, {x, 0});
    };
    const float right = strip->getWidth() - dp(kZoneSide);
    Label* title = add(WordTexts::withArticle(_card.baseInfo.article, CardBlocks::wordToAdd(_card).word),
                       QVFontName::getBoldTTF(), dp(kZoneSide));
    if (rightOf(title) > right) {
        ellipsized(title, right - leftOf(title));
        return;
    }
    Label* translations = add(WordTexts::translationsLine(_card), QVFontName::getRegularTTF(), rightOf(title));
    ellipsized(translations, right - rightOf(title));
}

void WordInfoBottomPopup::addSoundZone(Node* strip) {
    Layout* zone = addZone(strip, "word_sound", Anchor::TopLeft);
    pin(zone, picture("sound_white.png", dp(kSoundIconHeight), QVColor::getTurtleGreen()));
    // Without speakers the icon is still drawn but does not react.
    if (!_card.baseInfo.speakers.empty()) zone->onTap([this] { playSound(); });
}

void WordInfoBottomPopup::addAddZone(Node* strip) {
    const auto word = CardBlocks::wordToAdd(_card);
    if (word.word.empty()) return;
    _addZone = addZone(strip, "add_word", Anchor::TopRight);
    _addZone->onTap([this] { addWord(); });
    // During an add request the dictionary may not list the word yet, so _saved keeps the mark if
    // the strip is rebuilt meanwhile.
    showSaved(_saved || dictionary().isWordInDictionary(word.word, word.translation));
}

// Needs _addZone. The zone stays and only its icon is exchanged, at 0.4 of its height: 40 in a
// zone of 100. A saved word takes no further taps, so it is not added twice.
void WordInfoBottomPopup::showSaved(bool saved) {
    _saved = saved;
    _addZone->setTouchEnabled(!saved);
    _addZone->removeAllChildren();
    const float height = _addZone->getHeight() * kAddIconShare;
    pin(_addZone, saved ? named("saved_mark", picture("dadodaz/added_word.png", height, QVColor::getTurtleGreen()))
                        : picture("icon_add_word.png", height, QVColor::getLightBlueGreyTwo()));
}

void WordInfoBottomPopup::playSound() {
    const auto& speakers = _card.baseInfo.speakers;
    // Only the first speaker is played. A strip without a parent stays silent, even if something
    // still holds it when a card comes.
    if (!speakers.empty() && getParent()) AudioPlayer::createExclusive(this).playURL(speakers.front().url, true);
}

// The mark appears before the reply, so success needs no handler. A failure brings the add icon
// and its tap back.
void WordInfoBottomPopup::addWord() {
    showSaved(true);
    dictionary().requestAddWord(CardBlocks::wordToAdd(_card), {}, guarded(this, [this](auto) { showSaved(false); }));
}

void WordInfoBottomPopup::openCard() {
    // One card at a time: closing it empties the field, and the next tap can open another.
    if (_openCard) return;
    _openCard = WordInfoScene::showWithInfo(_card, _request);
    if (_openCard) _openCard->close_callback = guarded(this, [this] { _openCard = {}; });
}

void WordInfoBottomPopup::updateOrientation() {
    rebuildStrips();
    // The field has to be empty before openCard, which does nothing while a card is set. The old
    // card is taken off directly rather than closed, so its back key callback is withdrawn here by
    // hand, and a new card is opened from the same data.
    WordInfoScene* card = std::exchange(_openCard, {});
    if (!card) return;
    BackKeyAndroidHelper::removeBackKeyPopupCallback(card);
    card->removeFromParent();
    openCard();
}

}  // namespace zorvic
