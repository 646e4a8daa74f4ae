/*
 * Shows the video exercises of the chosen catalogue and explains an empty one. The choice of
 * catalogue is kept in the shared manager, which also serves the requests and knows the filter.
 * Cards are built from the manager's latest record where there is one, and a card whose download
 * is deleted leaves the list only in the saved catalogue.
 */
#include "features/video_exercises/catalogue/virir_uvuruzs_list_scene.h"

#include "core/analytics/analytics_helper.h"
#include "core/localization/tr.h"
#include "features/video_exercises/catalogue/viriruvuruz_preview.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "features/video_exercises/open_exercise.h"

namespace zorvic {
namespace {

using Manager = VirirUvuruzsAPIManager;

constexpr float kSearchIconScale = 0.45f;

// Empty when there is nothing to explain.
std::string whyEmpty(const Manager& manager) {
    // The filter is checked first, since a changed filter may be what hides the exercises. With
    // the favourites chosen and a filter set, the text is about the filter and not about the
    // favourites.
    if (!manager.isDefaultFilter()) return tr("videozorvics_change_filters");
    switch (manager.getCurrentCatalog()) {
        case Manager::kStarted:
            return tr("videozorvics_started_about");
        case Manager::kFavorite:
            return tr("videozorvics_favorite_about");
        case Manager::kSaved:
            return tr("study_without_internet_subtitle");
        // The catalogue of all exercises ends here when its filter is the default one.
        default:
            return {};
    }
}

}  // namespace

void VirirUvuruzsListScene::initUI() {
    AnalyticsHelper::sendEvent("opened_videozorvics");
    AnalyticsHelper::sendExponeaEventPageVisit(AnalyticsHelper::ExponeaProductType::VideoExercises);
    ListScene::initUI();
}

void VirirUvuruzsListScene::initTopAdditionalParams(TopPanel* panel) {
    ListScene::initTopAdditionalParams(panel);
    const auto openSearch = [] { SceneManager::pushScene(SceneType::VideoSearch); };
    panel->addRightButton(openSearch, "top_search_icon.png", kSearchIconScale)->addBurgerMenuButton();
}

APIManager* VirirUvuruzsListScene::getManager() const {
    return &videoExercises();
}

// The numbers are the manager's own constants, so setCatalogInner can pass a chosen one on as it
// is and isSavedCatalog can compare with it.
std::vector<ListScene::Catalog> VirirUvuruzsListScene::getCatalogs() const {
    return {{Manager::kAll, tr("catalog_all")},
            {Manager::kStarted, tr("catalog_started")},
            {Manager::kFavorite, tr("catalog_favorite")},
            {Manager::kSaved, tr("catalog_saved")}};
}

void VirirUvuruzsListScene::setCatalogInner(int catalog) {
    videoExercises().setCurrentCatalog(catalog);
}

bool VirirUvuruzsListScene::isSavedCatalog() const {
    return isActiveCatalog(Manager::kSaved);
}

void VirirUvuruzsListScene::startDownload() {
    requestPage(videoExercises(), [this](const Manager::List& previews) { showContent(previews); });
}

void VirirUvuruzsListScene::showContent(const Manager::List& previews) {
    showCards(previews, [this](const ViriruvuruzPreviewInfo& queued) {
        // A card queued from the cache may be built long after the service has sent a newer record.
        const ViriruvuruzPreviewInfo* latest = videoExercises().findLatest(queued.syncInfo.id);
        return createCard(latest ? *latest : queued);
    });
}

Node* VirirUvuruzsListScene::createCard(const ViriruvuruzPreviewInfo& preview) {
    // The catalogue is checked when a download is deleted, not when the card is built. In the
    // other catalogues the exercise still belongs to the list, so its card stays.
    const auto onDelete = guarded(this, [this](Node* card) {
        if (isSavedCatalog()) removeCard(card);
    });
    // Here the catalogue is read once, while the card is being built, and the card keeps the
    // answer.
    return ViriruvuruzPreview::create(previewWidth, preview, OpenExercise::fromList, onDelete, isSavedCatalog());
}

// The text appears only when there are no cards. An empty result from whyEmpty leaves the scroll
// as it is.
void VirirUvuruzsListScene::setEmptyScroll() {
    if (hasCards()) return;
    if (const std::string text = whyEmpty(videoExercises()); !text.empty()) setEmptyScrollText(text);
}

}  // namespace zorvic
