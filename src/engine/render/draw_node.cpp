/*
 * Keeps shapes in node space as lists of points and makes triangles of them when the node is
 * drawn. The drawing calls build a path or pass one on to add, which stores it with its bounds and
 * asks for a redraw. At drawing time the points are moved to world space, fills go to
 * Shapes::fillFan and the rest to Shapes::stroke, and one mesh takes them to the renderer in the
 * order they were added.
 */
#include "engine/render/draw_node.h"

#include <numbers>

#include "engine/render/frame/shapes.h"
#include "engine/render/renderer.h"

namespace zorvic {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

// Fine enough to stay round when the node is scaled to twice its size.
int halfCircleSegments(float radius) {
    // Two quarters, each fine enough for twice the radius: radius 8 asks for a quarter of radius
    // 16, which is 6 segments, so a half circle gets 12.
    return 2 * Shapes::quarterSegments(2 * radius);
}

Shapes::Path circle(Vec2 centre, float radius) {
    Shapes::Path path;
    Shapes::addArc(path, centre, radius, 0, 2 * kHalfTurn, 2 * halfCircleSegments(radius));
    return path;
}

Shapes::Path corners(const Rect& rect) {
    return {rect.origin, {rect.left(), rect.top()}, {rect.right(), rect.top()}, {rect.right(), rect.bottom()}};
}

}  // namespace

DrawNode* DrawNode::create() {
    return createInitialized<DrawNode>();
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    // Round ends do not show on a line this thin, and it has no inside to fill.
    if (radius < 1) return drawLine(from, to, color, 2 * radius);
    // The direction a quarter turn to the left of the line. For a line going right it is 90
    // degrees, so the first arc runs from 90 to 270 round the left end and the second from -90 to
    // 90 round the right end, which makes one convex, anticlockwise outline.
    const float across = std::atan2(to.y - from.y, to.x - from.x) + kHalfTurn / 2;
    Shapes::Path path;
    Shapes::addArc(path, from, radius, across, across + kHalfTurn, halfCircleSegments(radius));
    Shapes::addArc(path, to, radius, across - kHalfTurn, across, halfCircleSegments(radius));
    drawPolygon(path, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color color, float width) {
    add({Kind::Line, {from, to}, color, width});
}

void DrawNode::drawDot(Vec2 centre, float radius, Color color) {
    drawPolygon(circle(centre, radius), color);
}

void DrawNode::drawCircle(Vec2 centre, float radius, Color color, float width) {
    add({Kind::Outline, circle(centre, radius), color, width});
}

void DrawNode::drawRect(const Rect& rect, Color color, float width) {
    add({Kind::Outline, corners(rect), color, width});
}

void DrawNode::drawSolidRect(const Rect& rect, Color color) {
    drawPolygon(corners(rect), color);
}

void DrawNode::drawCubicBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, int segments, Color color,
                               float width) {
    Shapes::Path path{from};
    for (int i = 1; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        const float u = 1 - t;
        // At the last step t is 1 and the curve ends on `to`. With `segments` below 1 just the
        // start is left, which stroke does not draw.
        path.push_back(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t));
    }
    add({Kind::Line, std::move(path), color, width});
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color fill) {
    add({Kind::Fill, points, fill, 0});
}

void DrawNode::clear() {
    _shapes.clear();
    setNeedsRedraw();
}

void DrawNode::add(Shape shape) {
    if (shape.points.empty()) return;
    shape.bounds = Rect::around(shape.points).grown(shape.width);
    _shapes.push_back(std::move(shape));
    setNeedsRedraw();
}

// Shapes become triangles in world space, where their soft edge is one pixel wide at any scale.
void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
    const Color tint = getDisplayedColor();
    const Vec2 scale = toWorld.scale();
    Mesh mesh;
    for (const Shape& shape : _shapes) {
        const Color color = shape.color * tint;
        if (color.a == 0 || !renderer.isVisible(toWorld.apply(shape.bounds))) continue;
        // A copy, since the stored points must stay in node space for the next frame.
        Shapes::Path path = shape.points;
        for (Vec2& point : path) point = toWorld.apply(point);
        if (shape.kind == Kind::Fill) {
            Shapes::fillFan(mesh, std::move(path), color);
        } else {
            // A stroke has one width, so uneven scales are averaged: width 2 at scales 1 and 3
            // becomes 4 pixels.
            const float width = shape.width * (scale.x + scale.y) / 2;
            Shapes::stroke(mesh, std::move(path), shape.kind == Kind::Outline, width, color);
        }
    }
    renderer.drawMesh({}, mesh);
}

}  // namespace zorvic
