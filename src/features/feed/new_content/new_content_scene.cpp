/*
 * Turns the feed's entries into cards without knowing their kinds: the Registry supplies a reader
 * for each type, and the reader supplies the card's id and the function that builds it. Loads also
 * start from onEnter and on the app's return to the foreground.
 */
#include "features/feed/new_content/new_content_scene.h"

#include "core/analytics/analytics_helper.h"
#include "core/localization/tr.h"
#include "ui/navigation/registry.h"

namespace zorvic {
namespace {

// Items of different kinds may share an id.
std::string cardName(ZorvicStructs::NewContentType type, const std::string& id) {
    // Type 2 with id 15 gives "2:15", which differs from "3:15" for another kind.
    return std::to_string(static_cast<int>(type)) + ":" + id;
}

}  // namespace

void NewContentScene::initUI() {
    AnalyticsHelper::sendEvent("opened_new_content");
    AnalyticsHelper::sendExponeaEventPageVisit(AnalyticsHelper::ExponeaProductType::NewContent);
    ListScene::initUI();
}

void NewContentScene::initTopAdditionalParams(TopPanel* panel) {
    panel->setSimpleCaption(tr("new_content"))->addBurgerMenuButton();
}

void NewContentScene::onEnter() {
    if (wasEntered) startDownload();
    ListScene::onEnter();
}

void NewContentScene::startDownload() {
    requestPage(*NewContentManager::getInstance(), [this](const auto& entries) { showContent(entries); });
}

void NewContentScene::showContent(const NewContentManager::List& entries) {
    removeDisconnect();
    for (const auto& entry : entries) showEntry(entry);
}

void NewContentScene::showEntry(const ZorvicStructs::NewContentPreviewInfo& entry) {
    const Registry::FeedCardReader* read = registry().feedCards.find(entry.type);
    // An entry whose type has no registered reader is passed over, and the rest are still shown.
    if (!read) return;
    const Registry::FeedCard card = (*read)(entry);
    // Without an id, cards of one type would all share the same name.
    if (card.id.empty()) return;
    addCard(cardName(entry.type, card.id), [this, create = card.create] { return create(previewWidth); });
}

}  // namespace zorvic
