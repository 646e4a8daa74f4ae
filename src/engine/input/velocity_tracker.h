#pragma once

#include <vector>

#include "engine/scene/geometry.h"

namespace zorvic {

// How fast a finger moved just now, from its recent positions. Times are seconds on any one clock.
class VelocityTracker {
public:
    void add(double time, Vec2 location);
    // Pixels a second; zero once the finger has rested.
    Vec2 velocityAt(double time) const;

private:
    struct Sample {
        double time;
        Vec2 location;
    };
    std::vector<Sample> _samples;
};

}  // namespace zorvic
