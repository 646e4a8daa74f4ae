/*
 * Shows a tapped word's translation in a popup. The word is cleaned up and its card requested from
 * the service, with the local dictionary as the fallback when the request fails, and the content
 * is built only once a usable card has come. From then on the card in _info feeds the labels, the
 * dictionary check and the requests to add or remove the word. The button for adding and the
 * control for undoing share one place, and showSaved decides which of them is seen. Opening the
 * full card or the single word closes this popup and hands its callbacks on.
 */
#include "features/dictionary/cards/word_bottom_popup.h"

#include "core/media/audio_player.h"
#include "core/platform/native_alert.h"
#include "engine/platform/device.h"
#include "features/dictionary/cards/card_blocks.h"
#include "features/dictionary/cards/word_info_scene.h"
#include "features/dictionary/lookup/local_dictionary_helper.h"
#include "features/dictionary/lookup/word_texts.h"
#include "features/dictionary/rows/word_info_panel.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kStripHeight = 60;
constexpr float kControlWidth = 290;

// The two labels meet at the middle of the left edge: the first stands on that point and the
// second hangs from it, so they need no measured line height. The whole control takes the tap, not
// just the lower label.
Widget* createAddedControl(Size size) {
    Widget* control = CustomWidgets::createWidgetTouchable(size);
    Label* added = regularLabel(tr("added_to_dictionary"), QVFontSize::getS());
    shrinkToWidth(added, size.width);
    const Vec2 middle = size.at(Anchor::Left);
    place(control, added, Anchor::BottomLeft, middle);
    place(control, regularLabel(tr("to_cancel"), QVFontSize::getS(), QVColor::getTomatoTwo()), Anchor::TopLeft, middle);
    return control;
}

}  // namespace

WordBottomPopup* WordBottomPopup::create(WordFullInfoRequestParams params, bool moreInfoDisabled) {
    return createInitialized<WordBottomPopup>(std::move(params), moreInfoDisabled, nullptr);
}

WordBottomPopup* WordBottomPopup::create(WordFullInfoRequestParams params, OnWordPopupOpen onOpen) {
    return createInitialized<WordBottomPopup>(std::move(params), false, std::move(onOpen));
}

// The base init() takes no arguments, so everything that initUI reads has to be in the fields
// before it is called.
bool WordBottomPopup::init(WordFullInfoRequestParams params, bool moreInfoDisabled, OnWordPopupOpen onOpen) {
    _params = std::move(params);
    _more_info_disabled = moreInfoDisabled;
    // An empty function, as the first create passes, leaves the inherited callback as it was.
    if (onOpen) _open_callback = std::move(onOpen);
    return init();
}

// The row is the owner under which its sound is released. It stays null if no card was ever shown.
WordBottomPopup::~WordBottomPopup() {
    if (_row) AudioPlayer::releaseOwnedBy(_row);
}

// The shorter side of the screen, so the popup is equally wide in both orientations: 750 for a
// screen of 750 by 1334 and for one of 1334 by 750.
float WordBottomPopup::getPopupWidth() const {
    return std::min(visibleWidth(), visibleHeight());
}

void WordBottomPopup::initUI() {
    // The innermost call runs first: letters, then dialogue symbols, then apostrophes. The service
    // and the local dictionary both get the result, while source_word stays as it came.
    _params.word = WordTexts::checkForApostrophes(WordTexts::fixDialogueSymbols(WordTexts::lettersOf(_params.word)));
    startDownload();
}

void WordBottomPopup::startDownload() {
    showLoader();
    const auto onCard = [this](WordFullInfo card) {
        removeLoader();
        // A popup that is closing still exists, so guarded lets the reply through. Without this
        // check it would be filled while on its way out.
        if (!isClosing()) showServiceCard(std::move(card));
    };
    const auto onFailure = [this] {
        removeLoader();
        if (!isClosing()) showOfflineCard();
    };
    WordFullInfoHelper::requestFullInfo(_params, guarded(this, onCard), guarded(this, onFailure));
}

// A card without a translation counts as not found, even though the request itself succeeded. The
// popup then closes without ever having had content.
void WordBottomPopup::showServiceCard(WordFullInfo card) {
    _info = std::move(card);
    if (!_info.baseInfo.translation.empty()) return showContent();
    Device::showMessageBox(tr("word_not_found"), "");
    close();
}

// Here an empty word marks a failed lookup. The popup stays until the alert is answered, and the
// answer is guarded because the popup may have gone by then.
void WordBottomPopup::showOfflineCard() {
    _info = LocalDictionaryHelper::getCard(_params);
    if (!_info.baseInfo.word.empty()) return showContent();
    NativeAlert::showWithCallback(tr("cant_find_translate"), "", "OK", "", "", 0,
                                  guarded(this, [this](int, NativeAlert::ButtonType) { close(); }));
}

// Both kinds of card end here, with _info already set, since all four parts are built from it or
// from _params. The header and the single word strip may be null.
void WordBottomPopup::showContent() {
    _row = WordInfoPanel::create(_info.baseInfo, WordInfoPanel::PanelType::WithoutDictionaryButton, false, false,
                                 getPopupWidth());
    _row->setTouchEnabled(false);
    setContent(column(getPopupWidth(), {createHeader(), _row, createControls(), createSingleWordStrip()}));
    openBackground();
    _row->playSound();
}

// The row of labels starts one indent from the left and is shrunk to leave the same on the right:
// with a width of 750 and an indent of 30 it gets at most 690.
Widget* WordBottomPopup::createStrip(const std::vector<Node*>& labels, float gap) const {
    Widget* strip = CustomWidgets::createWidget({getPopupWidth(), dp(kStripHeight)});
    shrinkToWidth(pin(strip, row(labels, gap), Anchor::Left, {titleIndent, 0}), strip->getWidth() - 2 * titleIndent);
    return strip;
}

// An expression always gets a header, with just the note. A single word gets one only if it is not
// a base form and has a description, and then its form stands before the note, unless that form is
// empty.
Node* WordBottomPopup::createHeader() const {
    const bool describesForm = !_params.is_expression;
    if (describesForm && (_info.baseInfo.isBaseForm || _info.description.empty())) return nullptr;
    Label* form = describesForm && !_info.word.empty() ? boldLabel(_info.word, QVFontSize::getS()) : nullptr;
    Label* note =
        boldLabel(describesForm ? _info.description : tr("expression"), QVFontSize::getS(), QVColor::getBlueyGrey());
    Widget* strip = createStrip({form, note}, titleIndent);
    CustomWidgets::addBottomLine(strip, QVColor::getPaleBlue());
    return strip;
}

Node* WordBottomPopup::createControls() {
    _add_button = CardBlocks::createAddButton({.width = dp(kControlWidth),
                                               .cornerRadius = QVSizes::getDefaultCornerRadius(),
                                               .fontSize = QVFontSize::getXS(),
                                               .icon = "white_add_icon.png"});
    const Size size = _add_button->getContentSize();
    _added_widget = named("remove_word", createAddedControl(size));
    _add_button->onTap([this] { addWord(); });
    _added_widget->onTap([this] { removeWord(); });
    // Both controls must exist by now, as showSaved touches each of them.
    showSaved(dictionary().isWordInDictionary(_info.baseInfo.word, _info.baseInfo.translation));

    Widget* moreInfo = named("more_info", CustomWidgets::createWidget(size));
    pin(moreInfo, regularLabel(tr("dezozave_more_info"), QVFontSize::getS(),
                               _more_info_disabled ? QVColor::getSteel() : QVColor::getWaterBlue()));
    if (!_more_info_disabled) moreInfo->onTap([this] { openFullCard(); });

    // Everything hangs from the top edge, so the extra height stays free below. The add and undo
    // controls end half an indent left of the centre and the link starts half an indent right of
    // it: for a width of 750 and an indent of 30, at 360 and 390.
    Layout* controls = Layout::create({getPopupWidth(), size.height + titleIndent});
    const Vec2 middle = controls->getContentSize().at(Anchor::Top);
    const Vec2 halfGap{titleIndent / 2, 0};
    place(controls, _add_button, Anchor::TopRight, middle - halfGap);
    place(controls, _added_widget, Anchor::TopRight, middle - halfGap);
    place(controls, moreInfo, Anchor::TopLeft, middle + halfGap);
    return controls;
}

// Leads from an expression to the word that was tapped inside it. The gap is 0 because the dash in
// the first label already carries its spaces.
Node* WordBottomPopup::createSingleWordStrip() {
    if (!_params.is_expression) return nullptr;
    Widget* strip =
        createStrip({boldLabel(_params.source_word + " – ", QVFontSize::getS()),
                     regularLabel(tr("audiozorvics_show_translate"), QVFontSize::getS(), QVColor::getWaterBlue())},
                    0);
    CustomWidgets::addTopLine(strip, QVColor::getPaleBlue());
    strip->onTap([this] { openSingleWord(); });
    return strip;
}

// Ends the waiting state as well: addWord and removeWord each switch off the control that was
// tapped, and this switches both on again, whether the request succeeded or failed.
void WordBottomPopup::showSaved(bool saved) {
    _add_button->setEnabled(true);
    _add_button->setVisible(!saved);
    _added_widget->setTouchEnabled(true);
    _added_widget->setVisible(saved);
}

void WordBottomPopup::addWord() {
    // A second tap must not send a second request while this one is under way.
    _add_button->setEnabled(false);
    const auto word = CardBlocks::wordToAdd(_info);
    const auto showAdded = guarded(this, [this] {
        _dictionary_changed = true;
        showSaved(true);
    });
    // The owner's callback and the translation are captured by value, and the popup is touched
    // only through the guarded part, so this can run after the popup has been destroyed.
    const auto onAdded = [showAdded, notify = _add_word_callback, translation = word.translation] {
        showAdded();
        callIfSet(notify, translation);
    };
    dictionary().requestAddWord(word, onAdded, guarded(this, [this](auto) {
                                    if (!isClosing()) Device::showMessageBox(tr("add_unavailable_subtitle"), "");
                                    showSaved(false);
                                }));
}

void WordBottomPopup::removeWord() {
    const auto& word = _info.baseInfo;
    const int id = dictionary().getUserWordID(word.word, word.baseWord, word.translation);
    // Leaves before the control is switched off, since no reply would come to switch it on again.
    if (id == VideoDictionaryAPIManager::kNoId) return;
    _added_widget->setTouchEnabled(false);
    const auto showRemoved = guarded(this, [this] {
        _dictionary_changed = true;
        showSaved(false);
    });
    const auto onRemoved = [showRemoved, notify = _remove_word_callback] {
        showRemoved();
        callIfSet(notify);
    };
    dictionary().requestDeleteWord({std::to_string(id)}, onRemoved, guarded(this, [this](auto) { showSaved(true); }));
}

void WordBottomPopup::openFullCard() {
    // First, since the owner may answer with another close callback.
    callIfSet(std::exchange(_open_callback, [](auto*) {}), nullptr);
    // After a change to the dictionary the card is requested anew. Otherwise the one in _info is
    // reused without a second request.
    WordInfoScene* card = _dictionary_changed ? WordInfoScene::showWithRequest(_params, true)
                                              : WordInfoScene::showWithInfo(_info, _params);
    // The close callback moves to the card and a no-op takes its place, so closing this popup does
    // not report to the owner while the card is still up. If there is no card, the callback stays
    // here.
    if (card) {
        card->add_word_callback = _add_word_callback;
        card->close_callback = std::exchange(_close_callback, [] {});
    }
    close();
}

void WordBottomPopup::openSingleWord() {
    // Taken out before close(), then either given to the next popup or run at once if none could
    // be made. The other members are still read after close(), so the popup has to outlive that
    // call.
    auto onClose = std::exchange(_close_callback, [] {});
    // Before the next one opens, or the screen would be left believing that no popup covers it.
    close();
    WordBottomPopup* next = create({.word = _params.source_word}, _open_callback);
    if (!next) return callIfSet(onClose);
    next->_close_callback = std::move(onClose);
    next->_add_word_callback = _add_word_callback;
    next->_remove_word_callback = _remove_word_callback;
    SceneManager::showPopup(next);
}

}  // namespace zorvic
