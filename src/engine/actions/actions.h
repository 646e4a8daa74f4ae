#pragma once

// The actions:  node->runAction(act::sequence({act::easeExponentialOut(act::moveTo(0.75, home)), act::call(done)}));
// Times are seconds. Each takes its start values from the node when its turn comes.

#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace zorvic::act {

// When a step stops the action or removes the node, the instant steps right after it still run.
Action sequence(std::vector<Action> actions);
// All at once, for as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);

Action delay(float seconds);
// Never runs inside runAction. Capture the node itself as a plain pointer: the action ends with it.
Action call(std::function<void()> callback);
// A delay, then a call.
Action after(float seconds, std::function<void()> callback);
// Calls `apply` with values running from `from` to exactly `to`.
Action tween(float seconds, float from, float to, std::function<void(float)> apply);

Action moveTo(float seconds, Vec2 position);
// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
// The short way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color tint);

Action show();
Action hide();
Action removeSelf();

// `curve` maps the share of time gone, 0 to 1, to the share of the way; the action still ends exactly at its end.
Action ease(Action action, float (*curve)(float));
Action easeExponentialOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);

}  // namespace zorvic::act
