#pragma once

// Shapes as triangles. An edge is made smooth by a fringe, one pixel wide, in which the colour fades to nothing.
// Colours are given with straight alpha.

#include <array>

#include "engine/render/frame/draw_list.h"

namespace zorvic::Shapes {

using Path = std::vector<Vec2>;

// Centred nodes often lie exactly between two pixels, so the choice tips a little off the half, where rounding errors
// cannot make it flicker.
inline float nearestPixel(float value) {
    return std::floor(value + 0.51f);
}

// The corners in world space, clockwise from the bottom left. If the transform is upright they lie between pixels,
// and a thin rectangle keeps one pixel.
std::array<Vec2, 4> snappedCorners(const Affine& toWorld, const Rect& rect);
// The rectangle, in its own space, that has those corners.
Rect snapped(const Affine& toWorld, const Rect& rect);

void addQuad(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
// Both ends included. Angles are radians, anticlockwise from the x axis.
void addArc(Path& path, Vec2 centre, float radius, float from, float to, int segments);
// How many segments make a quarter of a circle of that many pixels look round.
int quarterSegments(float radius);

// These two take pixels.
void fillFan(Mesh& mesh, Path outline, Color color);
void stroke(Mesh& mesh, Path path, bool closed, float width, Color color);

struct RoundedRect {
    Rect rect;
    // Clockwise from the bottom left.
    std::array<float, 4> radii{};
    Color fill;
    float borderWidth = 0;
    Color border = {};
};

// In the shape's own space. The body has no soft edge, so that an opaque one needs no blending.
struct RoundedMeshes {
    Mesh body;
    Mesh rim;
};
RoundedMeshes tessellate(const RoundedRect& shape, const Affine& toWorld);

}  // namespace zorvic::Shapes
