#pragma once

#include <array>

#include "account/goals/goal_manager.h"
#include "engine/scene/node.h"

namespace zorvic {

class Widget;

// The card of one activity: a switch between days and weeks over a chart. Each chart is built when first shown and
// stays as it is. It shows none until its owner selects a period. UI thread.
class GoalNode : public Node {
public:
    static GoalNode* create(GoalType type, Size size, Color color, float cornerRadius);

    void setFirstSelected();
    void setSecondSelected();

    std::function<void()> firstSelectedCallback;
    std::function<void()> secondSelectedCallback;
    // Where the switch lies on the card.
    Rect switchRect;

private:
    using Period = GoalManager::GoalTimeType;
    struct Tab {
        Widget* button = nullptr;
        Node* activeFace = nullptr;
        Node* chart = nullptr;
    };

    void initUI(Size size, Color color, float cornerRadius);
    Tab addTab(const std::string& caption, Vec2 side, Color cardColor, std::function<void()> select);
    void showPeriod(Period period);

    GoalType _goalType = GoalType::Video;
    Size _chartSize;
    // By period.
    std::array<Tab, 2> _tabs;
};

}  // namespace zorvic
