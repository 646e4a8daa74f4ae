#pragma once

#include "account/goals/activity_statistics.h"
#include "ui/navigation/sheets/qv_base_bottom_scene.h"

namespace zorvic {

// The study-tempo sheet: a chart card for each activity, which a tap leaves for that activity's catalogue. UI thread.
class ProfileChartsScene : public QVBaseBottomScene {
private:
    void showContent() override;
    std::string getTopTitle() const override;
    float getVertIndent() const override;

    Node* createGoalGraph(GoalType type, SceneType catalogue);
};

}  // namespace zorvic
