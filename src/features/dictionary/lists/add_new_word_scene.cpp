/*
 * Fetches words for the typed text and appends them to the scroll as rows, page after page. Each
 * request takes the next number, and its callbacks act only while that number is still the newest.
 * An answer that gets through must also match the current query before its rows are added.
 */
#include "features/dictionary/lists/add_new_word_scene.h"

#include "core/localization/tr.h"
#include "features/dictionary/rows/word_info_panel.h"
#include "features/dictionary/video_dictionary_api_manager.h"

namespace zorvic {

void AddNewWordScene::initUI() {
    SearchScene::initUI();
    clearList();
}

void AddNewWordScene::initTopAdditionalParams(TopPanel* panel) {
    SearchScene::initTopAdditionalParams(panel);
    panel->setSimpleCaption(tr("add_words_title"));
}

void AddNewWordScene::requestList(const std::string& text) {
    if (!hasCards()) showLoader();
    const unsigned request = ++_newestRequest;
    const auto onWords = [this, request, text](const Words& words) {
        if (request == _newestRequest) callbackWordsList(text, words);
    };
    const auto onError = [this, request] {
        if (request == _newestRequest) failDownloading();
    };
    // The rows already in the scroll set the start of the next page: with 20 of them the request
    // asks from offset 20, and an empty list asks from 0.
    const int offset = static_cast<int>(scroll->getAutopositionChildren().size());
    dictionary().requestSearchList(text, offset, guarded(this, onWords), guarded(this, onError));
}

void AddNewWordScene::callbackWordsList(const std::string& query, const Words& words) {
    removeLoader();
    // An answer to a text that is no longer the query adds no rows, but the scroll must still
    // leave its downloading state.
    if (query != currentQuery) return scroll->finishDownloading();
    removeDisconnect();
    if (!words.empty()) removeEmptyScrollText();
    for (const auto& word : words) {
        scroll->addChildWithAutoPosition(
            WordInfoPanel::create(word, WordInfoPanel::PanelType::WithDictionaryButton, !hasCards(), true));
    }
    finishDownloading();
}

}  // namespace zorvic
