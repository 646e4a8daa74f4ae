/*
 * Shows the mailing lessons as a list of cards and offers the sheet about the lists from the top
 * panel. startDownload asks VitaminsAPIManager for the lessons, and showContent turns each list it
 * receives into cards.
 */
#include "features/feed/mailings/vitamins_list_scene.h"

#include "core/analytics/analytics_helper.h"
#include "core/localization/tr.h"
#include "features/feed/mailings/mailing_preview.h"

namespace zorvic {
namespace {

constexpr float kInfoIconScale = 0.475f;

}  // namespace

void VitaminsListScene::initUI() {
    AnalyticsHelper::sendEvent("opened_vitamins");
    AnalyticsHelper::sendExponeaEventPageVisit(AnalyticsHelper::ExponeaProductType::Mailing);
    ListScene::initUI();
}

void VitaminsListScene::initTopAdditionalParams(TopPanel* panel) {
    const auto openAbout = [] { SceneManager::showSceneFromBottom(SceneType::MailingsAbout); };
    panel->addRightButton(openAbout, "info_top_icon.png", kInfoIconScale)
        ->setSimpleCaption(tr("mailing_lists"))
        ->addBurgerMenuButton();
}

void VitaminsListScene::startDownload() {
    requestPage(*VitaminsAPIManager::getInstance(), [this](const auto& lessons) { showContent(lessons); });
}

// The function given to showCards looks the lesson up by id when it builds the card, and uses the
// queued record when the manager has none.
void VitaminsListScene::showContent(const VitaminsAPIManager::List& lessons) {
    showCards(lessons, [this](const MailingData& queued) {
        // A card queued from the cache may be built long after the service has sent a newer record.
        const MailingData* latest = VitaminsAPIManager::getInstance()->findLatest(queued.syncInfo.id);
        // No date is passed, so these cards go without the type strip.
        return MailingPreview::create(previewWidth, latest ? *latest : queued);
    });
}

}  // namespace zorvic
