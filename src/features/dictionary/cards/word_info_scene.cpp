/*
 * Shows the full card of a word in a sheet, either from a card at hand or from one that it
 * requests, with the local dictionary as the fallback. Both routes end in initWithInfo, which lays
 * out the fixed header, fits the scroll body under it and then adds the blocks one after another.
 * The card and the request are kept, so a change of screen size can tear the sheet down and build
 * it again. The update on every frame notices such a change and stops a video that scrolls away.
 */
#include "features/dictionary/cards/word_info_scene.h"

#include "core/connection/connection_status_helper.h"
#include "engine/platform/device.h"
#include "engine/scene/stage.h"
#include "features/dictionary/cards/card_blocks.h"
#include "features/dictionary/cards/video_previews_widget.h"
#include "features/dictionary/cards/word_bottom_popup.h"
#include "features/dictionary/lookup/local_dictionary_helper.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"

namespace zorvic {
namespace {

// showTab takes a panel off the body by its name, so each panel must be added under the same
// constant.
constexpr char kExamplesName[] = "videoExamples";
constexpr char kFormsName[] = "wordFormsExamples";
constexpr float kAddButtonWidth = 300;
constexpr float kVideoAspect = 16.f / 9;

// Null if the manager gives no layer or one of another type, which is why both callers check. The
// sheet is shown empty and filled afterwards.
WordInfoScene* showEmptyCard() {
    auto* card = dynamic_cast<WordInfoScene*>(SceneManager::initLayer(SceneType::WordInfo));
    SceneManager::showSceneFromBottom(card);
    return card;
}

}  // namespace

WordInfoScene* WordInfoScene::showWithRequest(const WordFullInfoRequestParams& request, bool fixRequest) {
    WordInfoScene* scene = showEmptyCard();
    if (scene) scene->initWithRequest(request, fixRequest);
    return scene;
}

WordInfoScene* WordInfoScene::showWithInfo(const WordFullInfo& card, const WordFullInfoRequestParams& request) {
    WordInfoScene* scene = showEmptyCard();
    if (scene) scene->initWithInfo(card, request);
    return scene;
}

std::string WordInfoScene::getTopTitle() const {
    return tr("word_info_card");
}

void WordInfoScene::initUI() {
    // Recorded on every build, before the early return. Otherwise update would find a difference
    // on each frame and rebuild without end.
    _builtFor = Stage::visibleSize();
    // After a rotation the sheet is up already, and needs only a new body.
    if (bodyScroll) return showBaseContent();
    QVBaseBottomScene::initUI();
    scheduleUpdate();
}

void WordInfoScene::updateOrientation() {
    // Both are noted before the teardown, since they tell what has to be put back: the card, and
    // the loader of a request still under way.
    const bool isWaiting = loader;
    const bool hasCard = _mainPanel;
    if (_videos) std::exchange(_videos, nullptr)->stopCurrentVideo();
    // removeAllChildren takes the button away, and addMainPanel sets a new one only for a word not
    // yet in the dictionary. An old pointer would mislead removeAddButton.
    _addButton = nullptr;
    statusBarBack = nullptr;
    removeAllChildren();
    init();
    // The parameters are taken by value, so the fields are copied before they are assigned again.
    if (hasCard) initWithInfo(_card, _request);
    if (isWaiting) showLoader();
    if (_meaningPopup) _meaningPopup->updateOrientation();
}

void WordInfoScene::initWithRequest(const WordFullInfoRequestParams& request, bool fixRequest) {
    _request = fixRequest ? WordFullInfoHelper::fixRequestParams(request) : request;
    const auto show = [this](WordFullInfo card) {
        removeLoader();
        initWithInfo(std::move(card), _request);
    };
    // Serves both for having no connection and for a request that fails. In the first case it runs
    // at once, without a loader.
    const auto showOffline = [this, show] { show(LocalDictionaryHelper::getCard(_request)); };
    if (!ConnectionStatusHelper::isInternetConnected()) return showOffline();
    showLoader();
    WordFullInfoHelper::requestFullInfo(_request, guarded(this, show), guarded(this, showOffline));
}

// The order matters: the body's height follows from the header's lower edge, and the video panel
// reads that height. The examples come last, where showTab also adds its panels, and the switch
// appears only if there are forms to switch to.
void WordInfoScene::initWithInfo(WordFullInfo card, WordFullInfoRequestParams request) {
    _card = std::move(card);
    _request = std::move(request);
    addMainPanel();
    fitBodyUnderMainPanel();

    const float width = bodyScroll->getWidth();
    if (Node* transcriptions = CardBlocks::createTranscriptions(width, _card)) addOnScroll(transcriptions);
    for (const auto& block : _card.partsOfSpeech) {
        addOnScroll(CardBlocks::createPartOfSpeech(width, _card.baseInfo.word, block,
                                                   [this](const std::string& meaning) { showMeaning(meaning); }));
    }
    if (!_card.forms.empty()) addOnScroll(CardBlocks::createSwitch(width, [this](bool tab) { showTab(tab); }));
    addVideoExamplesPanel();
}

void WordInfoScene::addMainPanel() {
    const auto& word = _card.baseInfo;
    // Offline, a card without a translation borrows the one from the request. Online the field
    // stays empty.
    const bool lacksTranslation = word.translation.empty() && !ConnectionStatusHelper::isInternetConnected();
    _headword =
        CardBlocks::createHeadword(getWidth(), _card, lacksTranslation ? _request.translation : word.translation);
    _mainPanel = Layout::create(_headword->getContentSize());
    _mainPanel->setBackgroundColor(Color::White);

    if (!word.word.empty() && !dictionary().isWordInDictionary(word.word, word.translation)) {
        _addButton = CardBlocks::createAddButton({.width = dp(kAddButtonWidth),
                                                  .cornerRadius = QVSizes::getDefaultCornerRadius() / 2,
                                                  .fontSize = QVFontSize::getS(),
                                                  .icon = "icon_word_add.png"});
        _addButton->onTap([this] { addWord(); });
        place(_mainPanel, _addButton, Anchor::BottomLeft, {contentIndent, contentIndent});
        // The panel grows to hold the button below the headword: with a headword 200 high and a
        // button whose top is at 90, it becomes 290. The headword is pinned to the top only after
        // that.
        _mainPanel->setContentSize({getWidth(), _headword->getHeight() + topOf(_addButton)});
    }
    pin(_mainPanel, _headword, Anchor::TopLeft);
    pin(this, _mainPanel, Anchor::TopLeft);
}

// To be called whenever the header's height changes, as the body takes the space from its lower
// edge down.
void WordInfoScene::fitBodyUnderMainPanel() {
    setBodyScrollHeight(bottomOf(_mainPanel), false);
    attachScrollToBottom(true);
    bodyScroll->repositionChildren();
}

void WordInfoScene::addVideoExamplesPanel() {
    if (_card.videos.empty()) return;
    const float width = bodyScroll->getWidth();
    // In landscape a video as wide as the sheet could never be seen whole.
    const float height = std::min(width / kVideoAspect, bodyScroll->getHeight());
    // A body 750 wide and 1000 high gives a video of 750 by about 422. One 1334 wide and 500 high
    // would need 750, so the height is held to 500 and the video, about 889 wide, is centred.
    _videos = named(kExamplesName, VideoPreviewsWidget::create({height * kVideoAspect, height}, _card, width));
    _videos->resizeCallback = [this] { bodyScroll->repositionChildren(); };
    addOnScroll(_videos);
}

void WordInfoScene::showTab(bool examples) {
    // The new panel comes before the old one goes: a body without either would scroll back, and take the tabs along.
    if (examples) {
        addVideoExamplesPanel();
    } else {
        // Cleared before the panel is removed below, or update would go on using a node that is
        // gone.
        if (_videos) std::exchange(_videos, nullptr)->stopCurrentVideo();
        addOnScroll(named(kFormsName, CardBlocks::createWordForms(bodyScroll->getWidth(), _card)));
    }
    removeFromScrollByName(examples ? kFormsName : kExamplesName);
}

void WordInfoScene::update(float) {
    // Only the screen below is told of a rotation.
    if (_builtFor != Stage::visibleSize() && isOnTop()) updateOrientation();
    if (!_videos) return;
    // As the last block, the examples mostly leave by the lower edge.
    const float top = _videos->getWorldBox().top();
    // The panel's upper edge is what counts. In a sheet 1334 high, 900 lets the video play, while
    // -10 (wholly below the screen) and 1400 (leaving over the top) stop it.
    if (top > getHeight() || top < 0) _videos->stopCurrentVideo();
}

void WordInfoScene::showMeaning(const std::string& translation) {
    // The last argument disables the link to the full card, which is already open underneath. The
    // popup is remembered so that a rotation can be passed on to it.
    _meaningPopup = WordBottomPopup::create({.word = _card.baseInfo.word, .translation = translation}, true);
    SceneManager::showPopup(_meaningPopup);
}

void WordInfoScene::addWord() {
    // The loader doubles as the busy flag: while a request runs, further taps do nothing.
    if (loader) return;
    if (!ConnectionStatusHelper::isInternetConnected()) {
        return Device::showMessageBox(tr("add_unavailable_subtitle"), "");
    }
    auto word = CardBlocks::wordToAdd(_card);
    word.postId = _card.baseInfo.postId;
    showLoader();
    // The callback and the translation are copies, so the owner is told even if the sheet has
    // gone. Only the change to the sheet is guarded.
    const auto onAdded = [notify = add_word_callback, translation = word.translation,
                          showAdded = guarded(this, [this] { removeAddButton(); })] {
        callIfSet(notify, translation);
        showAdded();
    };
    // The button stays after a failure, for another try.
    dictionary().requestAddWord(word, onAdded, guarded(this, [this](auto) { removeLoader(); }));
}

void WordInfoScene::removeAddButton() {
    removeLoader();
    // The button can be missing if the sheet was rebuilt during the request and the dictionary
    // already had the word. The loader has to go in either case.
    if (!_addButton) return;
    std::exchange(_addButton, nullptr)->removeFromParent();
    // The panel shrinks to the headword, which had stood above the button and now moves down to
    // the panel's corner: from 90 to 0 in a panel that goes from 290 to 200. The body is then
    // fitted to the new edge.
    _mainPanel->setContentSize(_headword->getContentSize());
    moveTo(_headword, Anchor::BottomLeft, {});
    fitBodyUnderMainPanel();
}

}  // namespace zorvic
