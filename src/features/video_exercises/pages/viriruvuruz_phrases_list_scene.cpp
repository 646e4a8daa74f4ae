/*
 * Fills the base list with phrase records that are made from the manager's current exercise and
 * its list count, and copies them into `phrases`.
 */
#include "features/video_exercises/pages/viriruvuruz_phrases_list_scene.h"

#include "features/video_exercises/data/exercise_material.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"

namespace zorvic {

void ViriruvuruzPhrasesListScene::setPhrasesToDisplay() {
    const VirirUvuruzsAPIManager& manager = videoExercises();
    const auto records = ExerciseMaterial::phraseRecords(manager.currentExercise, manager.phrasesListCount);
    phrases.assign(records.begin(), records.end());
}

}  // namespace zorvic
