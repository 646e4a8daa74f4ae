/*
 * Paints the content box as four corner colours and leaves the blending between them to the
 * vertices. The setters only store values; draw works the corners out afresh from the two colours,
 * the direction and the displayed colour.
 */
#include "engine/render/gradient_layer.h"

#include "engine/render/renderer.h"

namespace zorvic {

GradientLayer* GradientLayer::create(Color start, Color end, Vec2 direction) {
    auto* layer = createInitialized<GradientLayer>();
    layer->setColors(start, end);
    layer->setDirection(direction);
    return layer;
}

void GradientLayer::setColors(Color start, Color end) {
    change(_start, start);
    change(_end, end);
}

void GradientLayer::setDirection(Vec2 direction) {
    change(_direction, direction);
}

void GradientLayer::draw(Renderer& renderer, const Affine& toWorld) {
    // Dividing by this sum keeps the share within 0 to 1 at the corners, however long the
    // direction is. With (0, -1) the top corners get 0.5 - 0.5 = 0, the start colour, and the
    // bottom ones 1. A zero direction gives the start colour everywhere.
    const float span = std::abs(_direction.x) + std::abs(_direction.y);
    const Color tint = getDisplayedColor();
    const auto colorAt = [&](Vec2 corner) {
        const Vec2 way = corner - Anchor::Center;
        const float share = span > 0 ? 0.5f + (way.x * _direction.x + way.y * _direction.y) / span : 0;
        const auto mix = [share](int from, int to) {
            return static_cast<int>(std::lround(from + (to - from) * share));
        };
        return Color(mix(_start.r, _end.r), mix(_start.g, _end.g), mix(_start.b, _end.b), mix(_start.a, _end.a)) * tint;
    };
    renderer.fillGradient(toWorld, {{}, getContentSize()},
                          {colorAt(Anchor::BottomLeft), colorAt(Anchor::TopLeft), colorAt(Anchor::TopRight),
                           colorAt(Anchor::BottomRight)});
}

}  // namespace zorvic
