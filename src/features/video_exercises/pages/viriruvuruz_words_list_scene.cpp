/*
 * Fills the base list with the current exercise's recommended words, passing the number at the
 * start of the preview's text id as the post id.
 */
#include "features/video_exercises/pages/viriruvuruz_words_list_scene.h"

#include "base/text/convert.h"
#include "features/video_exercises/data/exercise_material.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"

namespace zorvic {

void ViriruvuruzWordsListScene::setWordsToDisplay() {
    const VirirUvuruzsAPIManager& manager = videoExercises();
    const int postId = ZorvicStringUtils::leadingInt(manager.currentPreview.syncInfo.id);
    words = ExerciseMaterial::recommendedWords(manager.currentExercise, postId);
}

}  // namespace zorvic
