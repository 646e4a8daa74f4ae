#pragma once

// Points, sizes, rectangles and transforms. The origin is bottom left, y points up, and one point is one pixel.

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

namespace zorvic {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Any numbers, so that {width / 2, 0.5} needs no casts.
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

namespace Anchor {
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
constexpr Vec2 Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
constexpr Vec2 TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
}  // namespace Anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    // The point at that share of the width and height: size.at(Anchor::TopRight).
    constexpr Vec2 at(Vec2 anchor) const { return {width * anchor.x, height * anchor.y}; }
    constexpr Vec2 center() const { return at(Anchor::Center); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    // The box around at least one point, or around things whose point `position` gives.
    template <class Range, class Position = std::identity>
    static constexpr Rect around(const Range& items, Position position = {}) {
        Vec2 low = std::invoke(position, *items.begin());
        Vec2 high = low;
        for (const auto& item : items) {
            const Vec2 point = std::invoke(position, item);
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool isEmpty() const { return !(size.width > 0 && size.height > 0); }
    constexpr bool operator==(const Rect&) const = default;

    // Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    constexpr bool contains(const Rect& other) const {
        return contains(other.origin) && contains(Vec2{other.right(), other.top()});
    }
    constexpr Rect grown(float margin) const {
        return {left() - margin, bottom() - margin, size.width + 2 * margin, size.height + 2 * margin};
    }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    // The smallest rectangle around both.
    constexpr Rect united(const Rect& other) const {
        const Vec2 low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
        return {low, {std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y}};
    }
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
        return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
    }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    // `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    // Whether it neither turns nor shears.
    constexpr bool isUpright() const { return b == 0 && c == 0; }
    // How long a unit along each axis becomes.
    Vec2 scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
    // A transform that flattens has no inverse; every point then maps far outside any node.
    Affine inverse() const;
};

}  // namespace zorvic
