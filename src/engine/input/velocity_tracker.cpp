/*
 * Takes the speed along the straight line from the oldest to the newest sample kept: 50 pixels in
 * 0.1 seconds give 500.
 */
#include "engine/input/velocity_tracker.h"

namespace zorvic {
namespace {

constexpr double kMemorySeconds = 0.12;
constexpr double kRestSeconds = 0.09;

}  // namespace

void VelocityTracker::add(double time, Vec2 location) {
    // A sample replaces one of the same time, so velocityAt does not divide by zero.
    std::erase_if(_samples, [&](const Sample& old) { return old.time == time || old.time < time - kMemorySeconds; });
    _samples.push_back({time, location});
}

Vec2 VelocityTracker::velocityAt(double time) const {
    if (_samples.size() < 2 || time - _samples.back().time > kRestSeconds) return {};
    const Sample& first = _samples.front();
    const Sample& last = _samples.back();
    return (last.location - first.location) / static_cast<float>(last.time - first.time);
}

}  // namespace zorvic
