#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "engine/scene/ref.h"

namespace zorvic {

class Node;

// The actions and timers of one node, which owns it; Node's methods are the way in. It never keeps its node alive
// between frames. UI thread only.
class Schedule : public std::enable_shared_from_this<Schedule> {
public:
    explicit Schedule(Node* node);

    void addAction(Action action);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    size_t actionCount() const { return _actions.size(); }

    void addTimer(std::string key, float interval, bool repeats, std::function<void(float)> callback);
    void removeTimer(std::string_view key);
    void removeAllTimers();
    bool hasTimer(std::string_view key) const;

    // What is added from now on waits for the frame after this one.
    static void beginFrame();
    static void advanceAll(float seconds);

private:
    struct RunningAction;
    struct Timer;

    void enlist();
    void advanceActions(Node* node, float seconds);
    void advanceTimers(const Node* node, float seconds);

    Weak<Node> _node;
    std::vector<std::shared_ptr<RunningAction>> _actions;
    std::vector<std::shared_ptr<Timer>> _timers;
    bool _enlisted = false;
};

}  // namespace zorvic
