/*
 * Shows the learner's saved words or phrases as rows made from the manager's lists, and deletes
 * the selected ones. The download callbacks carry no data: they only trigger showContent, which
 * reads the lists from dictionary(). _shownRevision notes which state of the current catalog the
 * rows reflect, and a rebuild without a request happens only when the manager's revision differs
 * from it. A deletion runs from the filter panel through a question and a request to removeRows,
 * which takes the rows out in place.
 */
#include "features/dictionary/lists/dictionary_words_list_scene.h"

#include "core/analytics/analytics_helper.h"
#include "core/localization/tr.h"
#include "core/media/audio_player.h"
#include "core/platform/native_alert.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "ui/widgets/filters/filter_panel.h"

namespace zorvic {
namespace {

using ZorvicStructs::VideoDictionaryStructs::CatalogType;
using ZorvicStructs::VideoDictionaryStructs::DictionaryPhrase;
using ZorvicStructs::WordFullInfoNamespace::WordBaseInfo;

constexpr float kSearchIconScale = 0.45f;

CatalogType currentCatalog() {
    return static_cast<CatalogType>(dictionary().getCurrentCatalog());
}

unsigned currentRevision() {
    return dictionary().getRevision(currentCatalog());
}

// "Words" with 12 entries becomes "Words (12)"; with none, the caption stays bare.
std::string withCount(const std::string& caption, size_t count) {
    return count == 0 ? caption : caption + " (" + std::to_string(count) + ")";
}

std::string deletionQuestion(CatalogType catalog, size_t count) {
    if (catalog == CatalogType::Words) return count == 1 ? tr("dictionary_delete_word") : tr("dictionary_delete_words");
    return count == 1 ? tr("dictionary_delete_phrase") : tr("dictionary_delete_phrases");
}

// Lets a phrase use the same row class as a word. userWordId is not filled in here, which is why
// showPhrases hands phrase.id to createRow separately.
WordBaseInfo convertDictionaryPhraseToWordInfo(const DictionaryPhrase& phrase) {
    WordBaseInfo word;
    word.postId = phrase.id;
    word.pieceIndex = phrase.pieceIndex;
    word.word = phrase.phraseEn;
    word.translation = phrase.phraseRu;
    word.speakers = {{.url = phrase.phraseAudio}};
    return word;
}

}  // namespace

void DictionaryWordsListScene::initUI() {
    AnalyticsHelper::sendEvent("opened_dictionary");
    AnalyticsHelper::sendExponeaEventActivation(AnalyticsHelper::ExponeaProductType::Dictionary);
    AnalyticsHelper::sendExponeaEventPageVisit(AnalyticsHelper::ExponeaProductType::Dictionary);
    // Until showContent first runs, the still empty list counts as up to date. As long as the
    // revision stays the same, onEnter then refreshes only the captions and leaves the rows to the
    // download.
    _shownRevision = currentRevision();
    ListScene::initUI();
}

void DictionaryWordsListScene::initTopAdditionalParams(TopPanel* panel) {
    ListScene::initTopAdditionalParams(panel);
    panel->addRightButton([] { SceneManager::pushScene(SceneType::AddWord); }, "top_search_icon.png", kSearchIconScale)
        ->addBurgerMenuButton();
}

void DictionaryWordsListScene::initFilterPanel() {
    ListScene::initFilterPanel();
    filterPanel->edit_callback = [this] {
        setEditMode(true);
        return true;
    };
    filterPanel->edit_cancel_callback = [this] { setEditMode(false); };
    filterPanel->edit_delete_callback = [this] { editDeleteCallback(); };
}

void DictionaryWordsListScene::onEnter() {
    ListScene::onEnter();
    // The dictionary may have changed while another screen was on top, such as the search opened
    // from the top panel, so the revisions are compared on each entry.
    updateContentIfNeed();
}

APIManager* DictionaryWordsListScene::getManager() const {
    return &dictionary();
}

std::vector<ListScene::Catalog> DictionaryWordsListScene::getCatalogs() const {
    return {{static_cast<int>(CatalogType::Words), withCount(tr("words"), dictionary()._words.size())},
            {static_cast<int>(CatalogType::Phrases), withCount(tr("phrases"), dictionary()._phrases.size())}};
}

void DictionaryWordsListScene::setCatalogInner(int catalog) {
    dictionary().setCurrentCatalog(catalog);
}

WordInfoPanel::PanelType DictionaryWordsListScene::getWordInfoPanelType() const {
    return WordInfoPanel::PanelType::WithoutDictionaryButton;
}

void DictionaryWordsListScene::startDownload() {
    showLoader();
    startDownloadWords();
    startDownloadPhrases();
}

void DictionaryWordsListScene::startDownloadWords() {
    dictionary().requestUserWords(onListLoaded(CatalogType::Words), onListFailed(CatalogType::Words));
}

void DictionaryWordsListScene::startDownloadPhrases() {
    dictionary().requestDictionaryPhrases(onListLoaded(CatalogType::Phrases), onListFailed(CatalogType::Phrases));
}

std::function<void()> DictionaryWordsListScene::onListLoaded(CatalogType catalog) {
    return guarded(this, [this, catalog] {
        // startDownload asks for both lists, so the answer for the other catalog stops here and
        // the loader stays for the current one. The catalog is read when the answer arrives: if
        // the learner goes from words to phrases meanwhile, the late words answer is not shown.
        if (catalog != currentCatalog()) return;
        removeLoader();
        showContent();
    });
}

std::function<void()> DictionaryWordsListScene::onListFailed(CatalogType catalog) {
    return guarded(this, [this, catalog] {
        if (catalog == currentCatalog()) failDownloading();
    });
}

// Asks the service again for the current catalog only, unlike updateContentIfNeed, which works
// from what the manager already holds.
void DictionaryWordsListScene::updateFilter() {
    filterPanel->externalCloseEditMode();
    removeDisconnect();
    clearList();
    showLoader();
    currentCatalog() == CatalogType::Words ? startDownloadWords() : startDownloadPhrases();
}

// Rebuilds the whole list from the manager. It may run many times in the life of the screen, so
// the old rows are cleared before new ones are queued.
void DictionaryWordsListScene::showContent() {
    filterPanel->setVisible(true);
    scroll->setVisible(true);
    removeDisconnect();
    clearList();
    scroll->finishDownloading();
    // The rows come from the manager's list in one go and the requests take no offset, so reaching
    // the end of the scroll must not ask for another page.
    scroll->_load_disabled = true;
    filterPanel->updateFilterAndSortIcons();
    updateTopInfo();
    _shownRevision = currentRevision();
    currentCatalog() == CatalogType::Words ? showWords() : showPhrases();
    // Has to follow the queueing of rows, because it decides by the built and pending ones whether
    // the list is empty.
    setEmptyScroll();
}

WordInfoPanel* DictionaryWordsListScene::createRow(const WordBaseInfo& word, int id, bool isFirst) const {
    WordInfoPanel* row = WordInfoPanel::create(word, getWordInfoPanelType(), isFirst, true);
    row->setTag(id);
    row->setName(std::to_string(id));
    // A row can be built after edit mode was switched on. setEditMode reaches only rows that exist
    // at that moment, so later ones pick the mode up here.
    row->setSelectMode(_isEditMode);
    return row;
}

void DictionaryWordsListScene::showWords() {
    bool isFirst = true;
    for (const WordBaseInfo& word : dictionary()._words) {
        // The builder runs later, when the manager's list may have been replaced, so it keeps its
        // own copy of the word instead of the loop's reference. std::exchange returns the old flag
        // and leaves false behind: three words get true, false, false.
        auto makeRow = [this, word = word, isFirst = std::exchange(isFirst, false)] {
            WordInfoPanel* row = createRow(word, word.userWordId, isFirst);
            row->word_info_scene_close_callback = guarded(this, [this] { updateContentIfNeed(); });
            return row;
        };
        // The id passed along with the builder is the same text that createRow gives the row as
        // its name. removeRows identifies entries by this text, so the two must stay equal.
        scroll->addChildWithAutoPositionWithDelay({std::move(makeRow), std::to_string(word.userWordId)});
    }
}

void DictionaryWordsListScene::showPhrases() {
    bool isFirst = true;
    for (const DictionaryPhrase& phrase : dictionary()._phrases) {
        // Copies the phrase for the same reason as in showWords: the builder can outlive the list
        // it came from.
        auto makeRow = [this, phrase = phrase, isFirst = std::exchange(isFirst, false)] {
            WordInfoPanel* row = createRow(convertDictionaryPhraseToWordInfo(phrase), phrase.id, isFirst);
            row->setTouchableOnlySelectMode(true);
            return row;
        };
        scroll->addChildWithAutoPositionWithDelay({std::move(makeRow), std::to_string(phrase.id)});
    }
}

void DictionaryWordsListScene::setEmptyScroll() {
    // Deleting every built row leaves the queued ones to come.
    if (hasCards() || scroll->getPendingCount() > 0) return;
    setEmptyScrollText(currentCatalog() == CatalogType::Words ? tr("dictionary_no_words")
                                                              : tr("dictionary_no_phrases"));
}

// The revision belongs to one catalog. Even when the current list is unchanged, the count of the
// other one may have moved, so the captions are refreshed on both paths.
void DictionaryWordsListScene::updateContentIfNeed() {
    _shownRevision == currentRevision() ? updateTopInfo() : showContent();
}

void DictionaryWordsListScene::updateTopInfo() {
    if (!topPanel) return;
    for (const auto& [index, caption] : getCatalogs()) topPanel->setCaption(index, caption);
    topPanel->forceUpdateCurrentCaption();
}

// Leaves out the rows that are still queued, and the cast drops children of other types. Edit mode
// and deletion therefore work on rows that exist already.
std::vector<WordInfoPanel*> DictionaryWordsListScene::builtRows() const {
    std::vector<WordInfoPanel*> rows;
    for (Node* child : scroll->getAutopositionChildren()) {
        if (auto* row = dynamic_cast<WordInfoPanel*>(child)) rows.push_back(row);
    }
    return rows;
}

void DictionaryWordsListScene::setEditMode(bool on) {
    _isEditMode = on;
    for (WordInfoPanel* row : builtRows()) row->setSelectMode(on);
}

void DictionaryWordsListScene::editDeleteCallback() {
    std::vector<std::string> ids;
    for (const WordInfoPanel* row : builtRows()) {
        // The name of a row is its entry's id as text, which is the form that the delete requests
        // take.
        if (row->isSelected()) ids.push_back(row->getName());
    }
    if (ids.empty()) return;
    // The catalog and the ids are fixed before the question appears. The ids mean nothing without
    // their catalog, so both travel together to deleteEntries.
    const CatalogType catalog = currentCatalog();
    NativeAlert::confirm({}, deletionQuestion(catalog, ids.size()), tr("cancel"), tr("delete"),
                         guarded(this, [this, catalog, ids] { deleteEntries(catalog, ids); }));
}

// Blocks input in all scenes for the time of the request, so both the success and the error
// callback have to go through `unblock`.
void DictionaryWordsListScene::deleteEntries(CatalogType catalog, const std::vector<std::string>& ids) {
    AudioPlayer::releaseAll();
    SceneManager::setAllEnable(false);
    showLoader();
    // Input comes back even if a link has replaced this screen meanwhile.
    const auto unblock = [hideLoader = guarded(this, [this] { removeLoader(); })] {
        SceneManager::setAllEnable(true);
        hideLoader();
    };
    const auto onDone = [unblock, showResult = guarded(this, [this, ids] { removeRows(ids); })] {
        unblock();
        showResult();
    };
    // After a failure the rows, the selection and the edit mode stay as they were, so the learner
    // can press delete again.
    const auto onError = [unblock](auto) { unblock(); };
    catalog == CatalogType::Words ? dictionary().requestDeleteWord(ids, onDone, onError)
                                  : dictionary().requestDeletePhrases(ids, onDone, onError);
}

// Adding one, instead of copying the current revision, keeps other changes visible. If the list
// was shown at 7 and the deletion moved the manager to 8, both are 8 and the rows stay; if
// something else moved it on to 9, the next updateContentIfNeed sees the difference and rebuilds.
void DictionaryWordsListScene::removeRows(const std::vector<std::string>& ids) {
    scroll->removeChildrenWithAutoPosition(ids);
    // If this was the only change, the list is up to date and need not lose its place to a rebuild.
    ++_shownRevision;
    setEmptyScroll();
    filterPanel->externalCloseEditMode();
    updateTopInfo();
}

}  // namespace zorvic
