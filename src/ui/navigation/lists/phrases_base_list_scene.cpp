/*
 * Fills the list in one pass from `phrases`, a row for each, with no paging.
 */
#include "ui/navigation/lists/phrases_base_list_scene.h"

#include "core/localization/tr.h"
#include "ui/navigation/registry.h"

namespace zorvic {

void PhrasesBaseListScene::initTopAdditionalParams(TopPanel* panel) {
    ListScene::initTopAdditionalParams(panel);
    panel->setSimpleCaption(tr("phrases"))->addBackButton();
}

void PhrasesBaseListScene::startDownload() {
    setPhrasesToDisplay();
    showContent();
}

void PhrasesBaseListScene::showContent() {
    scroll->setParams(1, 0, 0);
    clearList();
    scroll->_load_disabled = true;
    if (!registry().phraseRow) return;
    for (size_t index = 0; index < phrases.size(); ++index) {
        // Rows are built later, from the queue, and look their phrase up by index, so a change to
        // `phrases` must be followed by showContent. The flag is false for the first row alone.
        const auto makeRow = [this, index] { return registry().phraseRow(phrases[index], index != 0); };
        scroll->addChildWithAutoPositionWithDelay({makeRow, ""});
    }
}

}  // namespace zorvic
