/*
 * Shows the description of the exercise that the manager holds, and adds cards of similar ones
 * when the service has answered. Choosing a card replaces this screen.
 */
#include "features/video_exercises/pages/virir_uvuruz_description_scene.h"

#include "features/video_exercises/catalogue/viriruvuruz_preview.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "features/video_exercises/open_exercise.h"

namespace zorvic {

void VirirUvuruzDescriptionScene::initUI() {
    // Copied before the base class builds the page. The copies also keep this page's data
    // unchanged when a chosen card overwrites the manager's preview.
    _preview = videoExercises().currentPreview;
    _exercise = videoExercises().currentExercise;
    TaskDescriptionBaseScene::initUI();
}

void VirirUvuruzDescriptionScene::startDownload() {
    const auto onSimilar = [this](const auto& similar) { showSimilar(similar); };
    // There is no error callback, so after a failed request the page simply stays without similar
    // exercises.
    videoExercises().requestSimilar(_preview.syncInfo.id, guarded(this, onSimilar), {});
}

void VirirUvuruzDescriptionScene::showSimilar(const std::vector<ViriruvuruzPreviewInfo>& similar) {
    std::vector<Node*> cards;
    for (const ViriruvuruzPreviewInfo& preview : similar) {
        cards.push_back(ViriruvuruzPreview::create(cardWidth, preview, OpenExercise::fromRecommendation));
    }
    addSimilar(cards);
}

}  // namespace zorvic
