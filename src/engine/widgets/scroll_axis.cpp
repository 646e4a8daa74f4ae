#include "engine/widgets/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace zorvic {
namespace {

// The share of the finger's way that the container follows just past an end; it falls from there.
constexpr float kBandGive = 0.8f;
// Rates per second: of the velocity's decay while coasting, and of the critically damped spring.
constexpr float kFriction = 2.2f;
constexpr float kSpringRate = 14;
// In view lengths a second. It keeps a fling's overshoot near a tenth of the view.
constexpr float kFastestImpact = 4;
constexpr float kRestingSpeed = 20;
constexpr float kRestingDistance = 0.5f;

// The overshoot that a pull gives, which never reaches `limit`, and its inverse.
float stretch(float pull, float limit) {
    return pull * kBandGive * limit / (limit + std::abs(pull) * kBandGive);
}

float pullFor(float overshoot, float limit) {
    return overshoot * limit / (kBandGive * std::max(limit - std::abs(overshoot), 1.f));
}

}  // namespace

float ScrollAxis::clamp(float position) const {
    return std::clamp(position, std::min(lowest, 0.f), 0.f);
}

float ScrollAxis::drag(float position, float delta) const {
    if (delta == 0) return position;
    if (!bounces || viewLength <= 0) return clamp(position + delta);
    const float unresisted = clamp(position) + pullFor(overshoot(position), viewLength) + delta;
    return clamp(unresisted) + stretch(overshoot(unresisted), viewLength);
}

ScrollAxis::Motion ScrollAxis::glide(Motion motion, float seconds) const {
    return overshoot(motion.position) == 0 ? coast(motion, seconds) : springBack(motion, seconds);
}

ScrollAxis::Motion ScrollAxis::coast(Motion motion, float seconds) const {
    if (std::abs(motion.velocity) < kRestingSpeed) return {motion.position, 0};
    const float velocity = motion.velocity * std::exp(-kFriction * seconds);
    const float position = motion.position + (motion.velocity - velocity) / kFriction;
    if (overshoot(position) == 0) return {position, velocity};
    if (!bounces) return {clamp(position), 0};

    const float fastest = kFastestImpact * viewLength;
    const float secondsPastEnd = seconds * overshoot(position) / (position - motion.position);
    const float impact = std::clamp(velocity, -fastest, fastest);
    return {clamp(position) + impact * secondsPastEnd * std::exp(-kSpringRate * secondsPastEnd), impact};
}

ScrollAxis::Motion ScrollAxis::springBack(Motion motion, float seconds) const {
    const float end = clamp(motion.position);
    const float offset = motion.position - end;
    const float push = motion.velocity + kSpringRate * offset;
    const float decay = std::exp(-kSpringRate * seconds);
    const float newOffset = (offset + push * seconds) * decay;
    const float velocity = (motion.velocity - kSpringRate * push * seconds) * decay;
    if (std::abs(newOffset) < kRestingDistance && std::abs(velocity) < kRestingSpeed) return {end, 0};
    return {end + newOffset, velocity};
}

}  // namespace zorvic
