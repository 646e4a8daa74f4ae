/*
 * Fetches exercises that match the typed text, a page at a time, and shows them as cards. A
 * request carries the text it was made for, and its answer or failure counts only while that text
 * is still the current query. Choosing a card closes the keyboard before the exercise opens.
 */
#include "features/video_exercises/catalogue/viriruvuruz_search_scene.h"

#include "core/localization/tr.h"
#include "features/video_exercises/catalogue/viriruvuruz_preview.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "features/video_exercises/open_exercise.h"

namespace zorvic {

void ViriruvuruzSearchScene::initTopAdditionalParams(TopPanel* panel) {
    SearchScene::initTopAdditionalParams(panel);
    panel->setSimpleCaption(tr("videozorvics_search"));
}

void ViriruvuruzSearchScene::requestList(const std::string& text) {
    if (!hasCards()) showLoader();
    const auto onResults = [this, text](const auto& results) { callbackVPList(text, results); };
    const auto onError = [this, text] {
        // An overtaken search may fail after a newer one has begun, and must not end the newer
        // one's loading.
        if (text == currentQuery) failDownloading();
    };
    // What the list already holds serves as the offset, so with 20 cards shown the request goes
    // out with offset 20.
    const int shownCount = std::ssize(scroll->getAutopositionChildren());
    videoExercises().requestSearch(text, shownCount, guarded(this, onResults), guarded(this, onError));
}

void ViriruvuruzSearchScene::callbackVPList(const std::string& query,
                                            const std::vector<ViriruvuruzPreviewInfo>& results) {
    // The loader and the list belong to a newer search by now.
    if (query != currentQuery) return;
    removeLoader();
    showCards(results, [this](const ViriruvuruzPreviewInfo& preview) { return createCard(preview); });
    finishDownloading();
}

Node* ViriruvuruzSearchScene::createCard(const ViriruvuruzPreviewInfo& preview) {
    const auto open = [this](const ViriruvuruzPreviewInfo& chosen) {
        closeKeyboard();
        OpenExercise::fromList(chosen);
    };
    return ViriruvuruzPreview::create(previewWidth, preview, guarded(this, open));
}

}  // namespace zorvic
