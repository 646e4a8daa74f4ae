#pragma once

#include "account/goals/goal_manager.h"
#include "engine/scene/geometry.h"

namespace zorvic {

class Node;

// How far above the target's line a value is drawn, from -1 (the bottom line) to 1 (the top line): the largest value
// above the target touches the top, and the smallest below it the bottom.
float chartLevel(int value, int target, const std::vector<int>& values);

// A line chart of the learner's counts for the days of this week, or for every week, against the period's target, as
// they are now. UI thread.
Node* createGoalChart(GoalType type, GoalManager::GoalTimeType period, Size size);

}  // namespace zorvic
