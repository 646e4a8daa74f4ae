#pragma once

#include "engine/scene/node.h"

namespace zorvic {

// Smooth-edged shapes in node space, kept until cleared.
class DrawNode : public Node {
public:
    static DrawNode* create();

    // With round ends; `radius` is half the thickness.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    void drawLine(Vec2 from, Vec2 to, Color color, float width = 1);
    void drawDot(Vec2 centre, float radius, Color color);
    void drawCircle(Vec2 centre, float radius, Color color, float width = 1);
    void drawRect(const Rect& rect, Color color, float width = 1);
    void drawSolidRect(const Rect& rect, Color color);
    void drawCubicBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, int segments, Color color, float width = 1);
    // Filled as a fan from the first point: a convex shape, or a sector of up to 360 degrees.
    void drawPolygon(const std::vector<Vec2>& points, Color fill);
    void clear();

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    enum class Kind { Fill, Outline, Line };
    struct Shape {
        Kind kind;
        std::vector<Vec2> points;
        Color color;
        float width;
        Rect bounds = {};
    };

    void add(Shape shape);

    std::vector<Shape> _shapes;
};

}  // namespace zorvic
