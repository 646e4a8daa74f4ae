/*
 * Builds the actions that move, fade, turn or otherwise change a node, and the ones that combine
 * them. An action holds an immutable step; starting the step makes a run, which carries the
 * progress on one node and is advanced with the time since its start. Simple effects are made by
 * `gradual` or `instant` on top of `makeStep`, while `Series`, `spawn` and `ease` start and
 * advance the runs of the actions inside them. Start values are read when a run starts, not when
 * the action is made. Runs may refer to their step and target, so both must outlive them.
 */
#include "engine/actions/actions.h"

#include <limits>

#include "engine/actions/action_step.h"
#include "engine/scene/node.h"

namespace zorvic {

float Action::getDuration() const {
    return static_cast<float>(_step->duration);
}

namespace act {
namespace {

// No time reaches an infinite duration, so `isOverAt` stays false for an endless step.
constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr float kOvershoot = 1.70158f;

using Advance = std::function<void(double time, bool last)>;

// A step whose `begin` makes the function that advances one run of it.
Action makeStep(double seconds, std::function<Advance(const ActionTarget&)> begin) {
    // The run owns the advancing function and the step owns `begin`, so each start gets fresh
    // state and one step can serve many nodes.
    struct Run : ActionRun {
        explicit Run(Advance function) : function(std::move(function)) {}
        void advance(double time, bool last) override { function(time, last); }
        Advance function;
    };
    struct Step : ActionStep {
        Step(double seconds, decltype(begin) begin) : ActionStep(seconds), makeAdvance(std::move(begin)) {}
        std::unique_ptr<ActionRun> start(const ActionTarget& target) const override {
            return std::make_unique<Run>(makeAdvance(target));
        }
        decltype(begin) makeAdvance;
    };
    return Action(std::make_shared<Step>(seconds, std::move(begin)));
}

// `begin` reads the node's start values and returns what applies a share of the way.
Action gradual(float seconds, std::function<std::function<void(float)>(Node*)> begin) {
    return makeStep(seconds, [seconds, begin = std::move(begin)](const ActionTarget& target) {
        return [seconds, apply = begin(target.node)](double time, bool last) {
            // The last call applies exactly 1, so the end value does not depend on frame times. A
            // duration of zero must not reach the division.
            apply(last || !(seconds > 0) ? 1.f : static_cast<float>(time / seconds));
        };
    });
}

Action instant(std::function<void(Node*)> apply) {
    return makeStep(0, [apply = std::move(apply)](const ActionTarget& target) {
        // Holds references into the step and to the target, which is sound only because both
        // outlive the run. Acting on `last` alone makes the effect happen once.
        return [&apply, &target](double, bool last) {
            if (last) apply(target.node);
        };
    });
}

int mix(int from, int to, float share) {
    // An ease may push the share outside 0 to 1: from 0 to 255, a share of 1.1 gives about 280,
    // which is held at 255.
    return std::clamp<int>(std::lround(from + (to - from) * share), 0, 255);
}

Vec2 mix(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

std::function<void(float)> scaling(Node* node, Vec2 to) {
    // `from` is captured when the run starts, so the scaling begins at whatever the node shows
    // then.
    return [node, to, from = Vec2{node->getScaleX(), node->getScaleY()}](float share) {
        const Vec2 scale = mix(from, to, share);
        node->setScale(scale.x, scale.y);
    };
}

std::function<void(float)> turning(Node* node, float from, float to) {
    return [=](float share) { node->setRotation(std::lerp(from, to, share)); };
}

// The actions one after another, a number of times over.
class Series : public ActionStep {
public:
    // The endless case is kept apart because zero length times infinity is not a number, which the
    // base class would turn into a duration of 0. The length is taken before `actions` is moved,
    // since the base is built first.
    Series(std::vector<Action> actions, double rounds)
        : ActionStep(rounds == kForever ? kForever : lengthOf(actions) * rounds),
          _actions(std::move(actions)),
          _rounds(rounds) {}

    std::unique_ptr<ActionRun> start(const ActionTarget& target) const override {
        return std::make_unique<Run>(*this, target);
    }

private:
    class Run : public ActionRun {
    public:
        Run(const Series& series, const ActionTarget& target) : _series(series), _target(target) {}

        // One frame may finish several steps, and the time left over goes to the next. With steps
        // of 0.2 and 0.5 seconds, a frame at 0.3 ends the first at exactly 0.2 and starts the
        // second at 0.1. When `last` is set, each remaining step is started and finished, unless
        // the action is stopped.
        void advance(double time, bool last) override {
            const auto& actions = _series._actions;
            while (!actions.empty() && _round < _series._rounds) {
                if (!advanceStep(*actions[_index].step(), time - _stepStart, last)) return;
                if (++_index < actions.size()) continue;
                _index = 0;
                ++_round;
                // An endless series of instant steps does one round a frame.
                if (_target.stopped || (_series._rounds == kForever && lengthOf(actions) == 0)) return;
            }
        }

    private:
        // Says whether the step is over.
        bool advanceStep(const ActionStep& step, double time, bool last) {
            // A stop holds back steps that take time but not the instant ones directly behind: in
            // `removeSelf` followed by `call`, the callback still runs if the removal stops the
            // action.
            if (_target.stopped && step.duration > 0) return false;
            // Started only when its turn comes, so it reads the values that the step before left
            // on the node.
            if (!_run) _run = step.start(_target);
            const bool over = last || step.isOverAt(time);
            _run->advance(over ? step.duration : time, over);
            if (!over) return false;
            _run.reset();
            // Adds the nominal duration, not the frame's time, so lateness does not build up over
            // the rounds.
            _stepStart += step.duration;
            return true;
        }

        const Series& _series;
        const ActionTarget& _target;
        std::unique_ptr<ActionRun> _run;
        size_t _index = 0;
        double _round = 0;
        // Counted from the start of the whole series, across rounds.
        double _stepStart = 0;
    };

    static double lengthOf(const std::vector<Action>& actions) {
        double seconds = 0;
        for (const Action& action : actions) seconds += action.step()->duration;
        return seconds;
    }

    std::vector<Action> _actions;
    // A floating-point number, so that it can hold `kForever`.
    double _rounds;
};

}  // namespace

Action sequence(std::vector<Action> actions) {
    return Action(std::make_shared<Series>(std::move(actions), 1));
}
Action repeat(Action action, int times) {
    // With zero or fewer times it lasts no time and does nothing.
    return Action(std::make_shared<Series>(std::vector{action}, times));
}
Action repeatForever(Action action) {
    return Action(std::make_shared<Series>(std::vector{action}, kForever));
}

Action spawn(std::vector<Action> actions) {
    double longest = 0;
    for (const Action& action : actions) longest = std::max(longest, action.step()->duration);
    return makeStep(longest, [actions = std::move(actions)](const ActionTarget& target) {
        // Shared pointers, because the closure that holds them goes into a `std::function`, which
        // must be copyable.
        std::vector<std::shared_ptr<ActionRun>> runs;
        for (const Action& action : actions) runs.push_back(action.step()->start(target));
        return [&actions, &target, runs](double time, bool last) mutable {
            for (size_t i = 0; i < runs.size(); ++i) {
                const ActionStep& step = *actions[i].step();
                // An empty pointer marks an action that has ended; shorter ones end at their own
                // time while the longest goes on.
                if (!runs[i] || (target.stopped && step.duration > 0)) continue;
                const bool over = last || step.isOverAt(time);
                runs[i]->advance(over ? step.duration : time, over);
                if (over) runs[i].reset();
            }
        };
    });
}

Action delay(float seconds) {
    // The work lies in the duration alone, which makes a series wait.
    return makeStep(seconds, [](const ActionTarget&) { return [](double, bool) {}; });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node*) {
        if (callback) callback();
    });
}

Action after(float seconds, std::function<void()> callback) {
    return sequence({delay(seconds), call(std::move(callback))});
}

Action tween(float seconds, float from, float to, std::function<void(float)> apply) {
    return gradual(seconds, [=](Node*) { return [=](float share) { apply(std::lerp(from, to, share)); }; });
}

Action moveTo(float seconds, Vec2 position) {
    return gradual(seconds, [position](Node* node) {
        return [=, from = node->getPosition()](float share) { node->setPosition(mix(from, position, share)); };
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return gradual(seconds, [offset](Node* node) {
        return [=, from = node->getPosition(), placed = node->getPosition()](float share) mutable {
            // Takes in whatever else moved the node since the last frame. With an offset of 100
            // from 0, the node is put at 50 halfway; if something shifts it to 60, `from` becomes
            // 10 and the move ends at 110.
            from += node->getPosition() - placed;
            placed = from + offset * share;
            node->setPosition(placed);
        };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return gradual(seconds, [=](Node* node) { return scaling(node, {x, y}); });
}

Action scaleBy(float seconds, float factor) {
    return gradual(seconds, [=](Node* node) {
        // The target comes from the scale at the start: a node at 2 with a factor of 1.5 ends at
        // 3.
        return scaling(node, Vec2{node->getScaleX(), node->getScaleY()} * factor);
    });
}

Action rotateTo(float seconds, float degrees) {
    return gradual(seconds, [=](Node* node) {
        float turn = degrees - std::fmod(node->getRotation(), 360.f);
        // Picks the shorter way round. From 350 to 10 the turn is first -340, then 20, so the node
        // runs from -10, which looks like 350, to 10.
        if (std::abs(turn) > 180) turn -= std::copysign(360.f, turn);
        return turning(node, degrees - turn, degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    // The angle is not reduced, so 720 makes two full turns.
    return gradual(seconds,
                   [=](Node* node) { return turning(node, node->getRotation(), node->getRotation() + degrees); });
}

Action fadeTo(float seconds, int opacity) {
    return gradual(seconds, [opacity](Node* node) {
        return [=, from = node->getOpacity()](float share) { node->setOpacity(mix(from, opacity, share)); };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}
Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color tint) {
    return gradual(seconds, [tint](Node* node) {
        return [=, from = node->getColor()](float share) {
            node->setColor({mix(from.r, tint.r, share), mix(from.g, tint.g, share), mix(from.b, tint.b, share)});
        };
    });
}

Action show() {
    return instant([](Node* node) { node->setVisible(true); });
}

Action hide() {
    return instant([](Node* node) { node->setVisible(false); });
}

Action removeSelf() {
    return instant([](Node* node) { node->removeFromParent(); });
}

Action ease(Action action, float (*curve)(float)) {
    const double seconds = action.step()->duration;
    return makeStep(seconds, [=](const ActionTarget& target) {
        return [=, run = std::shared_ptr(action.step()->start(target))](double time, bool last) {
            // Bends the time and not the values, so any action can be eased, a whole sequence too.
            // The last call passes the exact duration, whatever the curve gives at 1.
            run->advance(last ? seconds : curve(static_cast<float>(time / seconds)) * seconds, last);
        };
    });
}

Action easeExponentialOut(Action action) {
    // Halfway in time it has covered about 97 percent. At 1 the curve gives 0.999, and the last
    // call of `ease` closes the gap.
    return ease(std::move(action), [](float t) { return 1 - std::exp2(-10 * t); });
}

Action easeBackIn(Action action) {
    // Goes below zero first: at 0.5 it gives about -0.09, a short pull back before the move.
    return ease(std::move(action), [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); });
}

// The mirror image of `easeBackIn`: at 0.5 it gives about 1.09, past the target, and then settles
// back.
Action easeBackOut(Action action) {
    return ease(std::move(action),
                [](float t) { return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot); });
}

}  // namespace act
}  // namespace zorvic
