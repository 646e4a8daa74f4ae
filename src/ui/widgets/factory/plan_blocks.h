#pragma once

// The controls that edit a study plan's settings. Each writes the record at once, so the record must outlive it.

#include <functional>

#include "engine/render/color_layer.h"
#include "engine/widgets/layout.h"
#include "model/learner/plan.h"

namespace zorvic::CustomWidgets {

// A carousel of the four levels, into whose range it brings the record's. The arrows are "level_back" and "level_next".
Layout* createLevelBlock(float width, ZorvicStructs::PersonalPlan::PlanConfig& config);
// A row for each goal, under the goal's name, with boxes tagged by their priority.
Layout* createGoalBlock(float width, ZorvicStructs::PersonalPlan::PlanConfig& config);
// The days of study, as "day_0" to "day_6", and the minutes a day. `onChange` may be empty.
ColorLayer* createPersonalPlanQuickSettings(Size size, ZorvicStructs::PersonalPlan::PlanConfig& config,
                                            const std::function<void()>& onChange);

}  // namespace zorvic::CustomWidgets
