/*
 * Maps boxes forward through a transform and works out the transform that undoes it.
 */
#include "engine/scene/geometry.h"

namespace zorvic {

Rect Affine::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    // Negative parts pull the box's corner back: with a = -2, c = 0 and a width of 10, along.x is
    // -20, so the box starts 20 further left and is 20 wide.
    const Vec2 along{a * rect.size.width, b * rect.size.width};
    const Vec2 up{c * rect.size.height, d * rect.size.height};
    return {corner.x + std::min(along.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(along.y, 0.f) + std::min(up.y, 0.f), std::abs(along.x) + std::abs(up.x),
            std::abs(along.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace zorvic
