#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace zorvic {

// Notices what must fail any run: a missing picture, a missing text, a node that outlives its screen, and a secret in
// the log. It keeps the log. There is one at a time.
class Watchdog {
public:
    Watchdog();
    ~Watchdog();

    // Between frames. Throws AppFault.
    void check();
    std::vector<std::string> log() const;
    void forgetLog();

private:
    struct Screen {
        Weak<Node> root;
        std::vector<Weak<Node>> nodes;
    };

    void complain(std::string complaint);
    void checkScreens();

    mutable std::mutex _mutex;
    std::vector<std::string> _log;
    std::vector<std::string> _complaints;
    std::vector<Screen> _screens;
};

}  // namespace zorvic
