#pragma once

namespace zorvic {

// How a scroll view's container moves along one axis: its range, the rubber band past either end, and coasting.
// A plain value; lengths are pixels and times seconds.
struct ScrollAxis {
    struct Motion {
        float position = 0;
        float velocity = 0;
    };

    // The container rests between `lowest` and 0.
    float lowest = 0;
    float viewLength = 0;
    bool bounces = false;

    float clamp(float position) const;
    // How far past an end the position lies: negative below the range, 0 within it.
    float overshoot(float position) const { return position - clamp(position); }
    // Where a finger that moves by `delta` takes the container.
    float drag(float position, float delta) const;
    // The motion `seconds` later. It comes to an exact rest, within the range and with a velocity of 0.
    Motion glide(Motion motion, float seconds) const;

private:
    Motion coast(Motion motion, float seconds) const;
    Motion springBack(Motion motion, float seconds) const;
};

}  // namespace zorvic
