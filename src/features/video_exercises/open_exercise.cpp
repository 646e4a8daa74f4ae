/*
 * Opens exercises by leaving data in the manager and then changing the scene. The order matters in
 * each function: the next screen looks for its data in the manager, so the data must be there
 * before the scene manager is called.
 */
#include "features/video_exercises/open_exercise.h"

#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "ui/navigation/popups/qv_lesson_pre_popup.h"
#include "ui/navigation/scene_manager.h"

namespace zorvic::OpenExercise {

void fromList(const ViriruvuruzPreviewInfo& preview) {
    videoExercises().currentPreview = preview;
    if (!preview.syncInfo.isStarted()) return SceneManager::pushScene(SceneType::VideoWatch);
    SceneManager::showPopup(QVLessonPrePopup::create(QVLessonPrePopup::Lesson::Video, preview.syncInfo.userProgress));
}

void fromRecommendation(const ViriruvuruzPreviewInfo& preview) {
    videoExercises().currentPreview = preview;
    SceneManager::replacePushedScene(SceneType::VideoWatch);
}

void fromLink(const std::string& id) {
    ViriruvuruzPreviewInfo& preview = videoExercises().currentPreview;
    preview =
        ZorvicStructs::ViriruvuruzStructs::parseViriruvuruzPreview(CacheManager::getString(DataType::VideoPreview, id));
    // Set after parsing because a preview that is not cached brings no usable id, and the exercise
    // can only be requested by one.
    preview.syncInfo.id = id;
    SceneManager::loadScene(SceneType::VideoWatch);
}

void phraseList(std::optional<int> count) {
    videoExercises().phrasesListCount = count.value_or(VirirUvuruzsAPIManager::kAllPhrases);
    SceneManager::pushScene(SceneType::VideoPhrases);
}

}  // namespace zorvic::OpenExercise
