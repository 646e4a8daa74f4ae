#pragma once

#include <set>
#include <string>
#include <vector>

#include "hosts/headless/rig/rig.h"

namespace zorvic {

// The monkey's mind: it looks at what the rig shows and says, in the driver's commands, what happens next.
class RandomLearner {
public:
    using Lines = std::vector<std::string>;

    // When all is well again, the app must take input and be done loading.
    static const Lines kCalm;

    Lines nextEvent(Rig& rig);
    // Every screen and popup comes once before any comes again.
    Lines goSomewhere();

private:
    Lines spoilKnownPath(Rig& rig);

    Lines _placesLeft;
    std::set<std::string> _paths;
    bool _isSpoilt = false;
};

}  // namespace zorvic
