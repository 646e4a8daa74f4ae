#pragma once

#include <string>

namespace zorvic {

// Chooses among pictures drawn for several screen widths. The choice is made once and outlasts rotations. UI thread.
class DifferentResourcesManager {
public:
    // 1 to 5, or 0 while undecided.
    static inline int currScreenResolution = 0;

    static void checkScreenResolution();
    static std::string getTexture(const std::string& name);
};

}  // namespace zorvic
