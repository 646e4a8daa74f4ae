#pragma once

#include "features/video_exercises/data/records.h"
#include "ui/navigation/pages/finish_exercise_base_scene.h"

namespace zorvic {

// Follows the last phrase of the manager's current exercise, and recommends similar ones. UI thread.
class ViriruvuruzFinishScene : public FinishExerciseBaseScene {
private:
    Node* createExercisePreview() override;
    void fillScroll() override;
    void repeatExercise() override;
    void showPhrases() override;

    void requestSimilar();
    void similarCallback(const std::vector<ViriruvuruzPreviewInfo>& similar);
};

}  // namespace zorvic
