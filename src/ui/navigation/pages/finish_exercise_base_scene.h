#pragma once

#include "ui/navigation/zorvic_english_base_scene.h"

namespace zorvic {

class Button;
class DynamicLoadingScrollView;

// The base of the screens after a finished exercise: its card, buttons to repeat it and to see its phrases, and
// recommendations. Back leads to the first screen of the stack.
class FinishExerciseBaseScene : public ZorvicEnglishBaseScene {
public:
    FinishExerciseBaseScene();
    void back() override;

protected:
    // Both use `cardWidth`. The list exists, and is filled, only when the screen is made online.
    virtual Node* createExercisePreview() = 0;
    virtual void fillScroll() = 0;
    // Taps on the two buttons.
    virtual void repeatExercise() = 0;
    virtual void showPhrases() = 0;

    void initUI() override;
    void initTopAdditionalParams(TopPanel* panel) override;

    float cardGap;
    int columns = 1;
    float cardWidth = 0;
    Button* repeatButton = nullptr;
    Button* showPhrasesButton = nullptr;
    DynamicLoadingScrollView* scroll = nullptr;

private:
    void addButtons(float top);
    void addRecommendations(float top);
    void addOfflineNote(float top);
};

}  // namespace zorvic
