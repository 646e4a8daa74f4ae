#pragma once

#include "ui/navigation/popups/zorvic_english_base_popup.h"
#include "ui/navigation/scene_type.h"

namespace zorvic {

// Asks whether to go on with a lesson that is under way or to begin it again, and pushes that screen. The caller has
// made the lesson its manager's current one.
class QVLessonPrePopup : public ZorvicEnglishBasePopup {
public:
    enum class Lesson { Video, Grammar, Dialogue };

    // The progress is in percent.
    static QVLessonPrePopup* create(Lesson lesson, float progress);
    bool init(Lesson lesson, float progress);

private:
    void showContent() override;
    Node* addChoice(const std::string& text, Color color, float y, SceneType target);

    Lesson _lesson = Lesson::Video;
    int _progress = 0;
};

}  // namespace zorvic
