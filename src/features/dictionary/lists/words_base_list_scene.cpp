/*
 * Asks the derived screen to fill `words`, then queues one row builder for each of them. The
 * builders run later and read `words` by index.
 */
#include "features/dictionary/lists/words_base_list_scene.h"

#include "core/localization/tr.h"

namespace zorvic {

void WordsBaseListScene::initTopAdditionalParams(TopPanel* panel) {
    ListScene::initTopAdditionalParams(panel);
    panel->setSimpleCaption(tr("words_and_expressions"))->addBackButton();
}

void WordsBaseListScene::startDownload() {
    setWordsToDisplay();
    showContent();
}

void WordsBaseListScene::showContent() {
    for (size_t index = 0; index < words.size(); ++index) {
        // Keeps the index, not a copy of the word, and so depends on both the scene and the order
        // of `words`.
        const auto makeRow = [this, index] {
            return WordInfoPanel::create(words[index], getWordInfoPanelType(), index == 0, true);
        };
        scroll->addChildWithAutoPositionWithDelay({makeRow, {}});
    }
}

}  // namespace zorvic
