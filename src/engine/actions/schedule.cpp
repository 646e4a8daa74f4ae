/*
 * Runs the actions and timers of nodes frame by frame. A schedule with something to run puts a
 * weak reference to itself on one list shared by the whole program; advanceAll walks that list,
 * moves actions before timers for each running node, then drops schedules that are gone or have
 * nothing left. Entries carry the number of the frame that added them and are skipped until
 * beginFrame changes it. The loops over actions and timers walk copies, so callbacks may add and
 * remove entries, and a flag on each entry tells the loop to pass over one removed meanwhile.
 */
#include "engine/actions/schedule.h"

#include "engine/actions/action_step.h"
#include "engine/scene/node.h"

namespace zorvic {
namespace {

// Absorbs rounding: a timer with 0.0000005 seconds left fires now, not a whole frame late.
constexpr double kTimerSlack = 1e-6;

uint64_t frame = 0;
auto& enlisted = *new std::vector<std::weak_ptr<Schedule>>;

}  // namespace

struct Schedule::RunningAction {
    Action action;
    uint64_t addedInFrame;
    ActionTarget target;
    // Empty until the first frame that advances the action, which starts it with time still at 0.
    std::unique_ptr<ActionRun> run;
    double time = 0;
};

struct Schedule::Timer {
    std::string key;
    double interval;
    bool repeats;
    std::function<void(float)> callback;
    uint64_t addedInFrame;
    double due = interval;
    double sinceCall = 0;
    bool removed = false;
};

Schedule::Schedule(Node* node) : _node(node) {}

void Schedule::enlist() {
    // The flag keeps a schedule from being listed twice, which would advance it twice a frame.
    if (!std::exchange(_enlisted, true)) enlisted.push_back(weak_from_this());
}

void Schedule::addAction(Action action) {
    _actions.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), frame}));
    enlist();
}

// What is removed is destroyed only when the list is whole again: a callback's captures may call back in here.
void Schedule::stopAction(int tag) {
    const auto found = std::ranges::find(_actions, tag, [](const auto& running) { return running->action.getTag(); });
    if (found == _actions.end()) return;
    const auto running = *found;
    running->target.stopped = true;
    _actions.erase(found);
}

void Schedule::stopAllActions() {
    for (const auto& running : std::exchange(_actions, {})) running->target.stopped = true;
}

bool Schedule::hasAction(int tag) const {
    return std::ranges::any_of(_actions, [tag](const auto& running) { return running->action.getTag() == tag; });
}

void Schedule::addTimer(std::string key, float interval, bool repeats, std::function<void(float)> callback) {
    // Has to run before the key is moved from. It also means that a key has one timer at most.
    removeTimer(key);
    _timers.push_back(std::make_shared<Timer>(Timer{std::move(key), interval, repeats, std::move(callback), frame}));
    enlist();
}

void Schedule::removeTimer(std::string_view key) {
    const auto found = std::ranges::find(_timers, key, &Timer::key);
    if (found == _timers.end()) return;
    const auto timer = *found;
    timer->removed = true;
    _timers.erase(found);
}

void Schedule::removeAllTimers() {
    for (const auto& timer : std::exchange(_timers, {})) timer->removed = true;
}

bool Schedule::hasTimer(std::string_view key) const {
    return std::ranges::find(_timers, key, &Timer::key) != _timers.end();
}

void Schedule::beginFrame() {
    ++frame;
}

void Schedule::advanceAll(float seconds) {
    // Goes by index up to a fixed count, because callbacks may enlist more schedules and so move
    // the list's storage.
    for (size_t i = 0, count = enlisted.size(); i < count; ++i) {
        const auto schedule = enlisted[i].lock();
        const Ref<Node> node = schedule ? schedule->_node.get() : nullptr;
        if (!node || !node->isRunning()) continue;
        schedule->advanceActions(node, seconds);
        schedule->advanceTimers(node, seconds);
    }
    std::erase_if(enlisted, [](const auto& weak) {
        const auto schedule = weak.lock();
        // Clearing the flag lets the next addAction or addTimer enlist the schedule again.
        if (schedule) schedule->_enlisted = !schedule->_actions.empty() || !schedule->_timers.empty();
        return !schedule || !schedule->_enlisted;
    });
}

void Schedule::advanceActions(Node* node, float seconds) {
    for (const auto& running : std::vector(_actions)) {
        if (running->target.stopped || running->addedInFrame == frame || !node->isRunning()) continue;
        const ActionStep& step = *running->action.step();
        // The first frame counts as no time: it may be a long one, spent building the screen that now slides in.
        if (running->run) {
            running->time += seconds;
        } else {
            running->target.node = node;
            running->run = step.start(running->target);
        }
        const bool over = step.isOverAt(running->time);
        // The last call gets the exact duration: a step of 0.5 seconds that is over at 0.52 is
        // given 0.5.
        running->run->advance(over ? step.duration : running->time, over);
        if (over) std::erase(_actions, running);
    }
}

void Schedule::advanceTimers(const Node* node, float seconds) {
    for (const auto& timer : std::vector(_timers)) {
        if (timer->removed || timer->addedInFrame == frame || !node->isRunning()) continue;
        timer->sinceCall += seconds;
        timer->due -= seconds;
        // With an interval of 0.5, a due of -0.02 becomes 0.48, while -0.7 becomes 0.5, so the
        // missed beat is dropped. An interval of 0 fires every frame.
        if (timer->due > kTimerSlack) continue;
        // Keeps the beat, but does not catch up on beats that a long frame has swallowed.
        timer->due = timer->due + timer->interval > 0 ? timer->due + timer->interval : timer->interval;
        // Removed before the call, so that the callback can add a timer under the same key and
        // keep it.
        if (!timer->repeats) removeTimer(timer->key);
        // The callback gets the time really gone since its last call, not the interval.
        timer->callback(static_cast<float>(std::exchange(timer->sinceCall, 0)));
    }
}

}  // namespace zorvic
