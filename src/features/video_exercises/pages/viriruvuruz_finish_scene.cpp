/*
 * Shows the card of the exercise just done and, after a pause, fills the scroll with cards of
 * similar ones. `fillScroll` puts up the loader, the delayed `requestSimilar` asks the manager,
 * and both of its callbacks take the loader down. The exercise is read from the manager's
 * `currentPreview` at each step, not kept here.
 */
#include "features/video_exercises/pages/viriruvuruz_finish_scene.h"

#include "engine/actions/actions.h"
#include "features/video_exercises/catalogue/viriruvuruz_preview.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "features/video_exercises/open_exercise.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"

namespace zorvic {
namespace {

// Building cards would make the screen stutter while it slides in.
constexpr float kSimilarDelay = 0.75f;

}  // namespace

Node* ViriruvuruzFinishScene::createExercisePreview() {
    return ViriruvuruzPreview::create(cardWidth, videoExercises().currentPreview);
}

void ViriruvuruzFinishScene::fillScroll() {
    showLoader();
    runAction(act::after(kSimilarDelay, [this] { requestSimilar(); }));
}

void ViriruvuruzFinishScene::requestSimilar() {
    videoExercises().requestSimilar(videoExercises().currentPreview.syncInfo.id,
                                    guarded(this, [this](const auto& similar) { similarCallback(similar); }),
                                    guarded(this, [this] { removeLoader(); }));
}

void ViriruvuruzFinishScene::similarCallback(const std::vector<ViriruvuruzPreviewInfo>& similar) {
    for (const ViriruvuruzPreviewInfo& preview : similar) {
        // A card that is already in the scroll, or still waiting in its queue, is not added twice.
        if (scroll->isChildWithNameExistOrInStack(preview.syncInfo.id)) continue;
        // The scroll builds the card later, so the lambda keeps its own copies of the width and
        // the preview.
        const auto createCard = [width = cardWidth, preview] {
            return ViriruvuruzPreview::create(width, preview, OpenExercise::fromRecommendation);
        };
        scroll->addChildWithAutoPositionWithDelay({createCard, preview.syncInfo.id});
    }
    scroll->finishDownloading();
    removeLoader();
}

void ViriruvuruzFinishScene::repeatExercise() {
    SceneManager::replacePushedScene(SceneType::VideoWork);
}

void ViriruvuruzFinishScene::showPhrases() {
    OpenExercise::phraseList();
}

}  // namespace zorvic
