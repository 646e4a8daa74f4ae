/*
 * Builds triangles for fans, strokes and rounded rectangles. The common method is to make parallel
 * outlines with equal numbers of points and to join them with bands, whose colours blend from one
 * outline to the next. Fans and strokes are worked out in pixels, while rounded rectangles stay in
 * their own space and divide pixel distances by the scale. Colours are premultiplied as they enter
 * a mesh.
 */
#include "engine/render/frame/shapes.h"

#include <numbers>

namespace zorvic::Shapes {
namespace {

constexpr float kHalfPixel = 0.5f;
constexpr float kSamePoint = 0.01f;
// Keeps a sharp corner from growing a spike longer than twice the offset.
constexpr float kMinMiterSquare = 0.25f;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr int kMaxQuarterSegments = 32;

// Rounds both ends, but keeps a span that is not empty at least one pixel long: 10.2 to 10.4 would
// round to 10 and 10, and becomes 10 to 11. The sign is kept, so a span that runs backwards still
// does.
std::pair<float, float> snappedSpan(float from, float to) {
    const float start = nearestPixel(from);
    const float end = nearestPixel(to);
    return {start, end == start && to != from ? start + std::copysign(1.f, to - from) : end};
}

bool isSamePoint(Vec2 a, Vec2 b) {
    return (a - b).length() < kSamePoint;
}

// Must run before offset, because rightOf divides by the distance between neighbours. A closed
// path also loses a last point that repeats the first, as those two are neighbours as well.
void dropRepeatedPoints(Path& path, bool closed) {
    path.erase(std::unique(path.begin(), path.end(), isSamePoint), path.end());
    if (closed && path.size() > 1 && isSamePoint(path.front(), path.back())) path.pop_back();
}

// A unit vector: a step along (1, 0) gives (0, -1).
Vec2 rightOf(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return Vec2{along.y, -along.x} / along.length();
}

// The parallel path at that distance on the right-hand side.
Path offset(const Path& path, bool closed, float distance) {
    const size_t count = path.size();
    Path moved(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = rightOf(path[(i + count - 1) % count], path[i]);
        const Vec2 after = rightOf(path[i], path[(i + 1) % count]);
        // The mean of two unit normals gets shorter as the corner gets sharper, and dividing by
        // its squared length puts the point where the two shifted edges meet. For a path going
        // right and then up the normals are (0, -1) and (1, 0), the mean is (0.5, -0.5) and its
        // square 0.5, so a distance of 1 moves the corner by (1, -1).
        Vec2 normal = (before + after) / 2;
        // The ends of an open path have one real edge each. The other normal comes from wrapping
        // round to the far end and has to be ignored.
        if (!closed && i == 0) normal = after;
        if (!closed && i + 1 == count) normal = before;
        moved[i] = path[i] + normal * (distance / std::max(normal.x * normal.x + normal.y * normal.y, kMinMiterSquare));
    }
    return moved;
}

// Adds up twice the signed area of the fan's triangles; only the sign is used. Measuring from the
// first point keeps the products small when the shape is far from the origin.
bool isAnticlockwise(const Path& outline) {
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) {
        const Vec2 a = outline[i - 1] - outline[0];
        const Vec2 b = outline[i] - outline[0];
        area += a.x * b.y - a.y * b.x;
    }
    return area > 0;
}

// The strip between two paths of as many points.
void addBand(Mesh& mesh, const Path& one, Color oneColor, const Path& other, Color otherColor, bool closed = true) {
    if (oneColor.a == 0 && otherColor.a == 0) return;
    const Color first = premultiplied(oneColor);
    const Color second = premultiplied(otherColor);
    // An open band starts at 1, which leaves out the quad that would join the last point to the
    // first.
    for (size_t i = closed ? 0 : 1; i < one.size(); ++i) {
        const size_t last = (i + one.size() - 1) % one.size();
        addQuad(mesh, {one[last], {}, first}, {one[i], {}, first}, {other[i], {}, second}, {other[last], {}, second});
    }
}

void addFan(Mesh& mesh, std::span<const Vec2> points, Color color) {
    const Color paint = premultiplied(color);
    for (size_t i = 2; i < points.size(); ++i) {
        for (const Vec2 point : {points[0], points[i - 1], points[i]}) mesh.push_back({point, {}, paint});
    }
}

// Clockwise from the bottom edge, `inset` inside the shape's own outline, with as many points for every corner.
Path roundedOutline(const RoundedRect& shape, Vec2 inset, int segments) {
    // Signs that lead from the middle to each corner, in the same order as the radii.
    constexpr std::array<Vec2, 4> kOutwards{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    const Vec2 half = shape.rect.size.center();
    Path path;
    path.reserve(kOutwards.size() * (segments + 1));
    for (int corner = 0; corner < 4; ++corner) {
        const float radius = std::clamp(shape.radii[corner], 0.f, std::min(half.x, half.y));
        // The corner's radius shrinks by the inset and stops at zero, where the corner is sharp.
        // With half a width of 50, radius 10 and inset 1, the reach is 9 and the arc's centre lies
        // 50 - 1 - 9 = 40 from the middle. A negative inset makes the outline larger.
        const Vec2 reach{std::max(0.f, radius - inset.x), std::max(0.f, radius - inset.y)};
        const Vec2 centre = shape.rect.center() + Vec2{kOutwards[corner].x * std::max(0.f, half.x - inset.x - reach.x),
                                                       kOutwards[corner].y * std::max(0.f, half.y - inset.y - reach.y)};
        // Sharp corners get their points too, all in one place, because addBand pairs outlines
        // point by point.
        for (int i = 0; i <= segments; ++i) {
            const float angle = -kQuarterTurn * (1 + corner + static_cast<float>(i) / segments);
            path.push_back(centre + Vec2{reach.x * std::cos(angle), reach.y * std::sin(angle)});
        }
    }
    return path;
}

// Each corner is a small fan of its own, since long thin triangles are slow to fill.
void fillRoundedOutline(RoundedMeshes& meshes, const Path& outline, Color color) {
    if (color.a == 0) return;
    const size_t perCorner = outline.size() / 4;
    Path octagon;
    for (size_t start = 0; start < outline.size(); start += perCorner) {
        addFan(meshes.rim, std::span(outline).subspan(start, perCorner), color);
        // The ends of the four arcs make an octagon, which is all that remains to be filled
        // between the corners.
        octagon.insert(octagon.end(), {outline[start], outline[start + perCorner - 1]});
    }
    const Path left(octagon.begin(), octagon.begin() + 4);
    // Taken backwards, so that each point faces its partner on the left at the same end. The open
    // band between the halves is three quads: bottom, middle and top.
    const Path right(octagon.rbegin(), octagon.rbegin() + 4);
    addBand(meshes.body, left, color, right, color, false);
}

}  // namespace

std::array<Vec2, 4> snappedCorners(const Affine& toWorld, const Rect& rect) {
    const Vec2 low = toWorld.apply(rect.origin);
    const Vec2 high = toWorld.apply(Vec2{rect.right(), rect.top()});
    if (!toWorld.isUpright()) {
        return {low, toWorld.apply(Vec2{rect.left(), rect.top()}), high,
                toWorld.apply(Vec2{rect.right(), rect.bottom()})};
    }
    const auto [left, right] = snappedSpan(low.x, high.x);
    const auto [bottom, top] = snappedSpan(low.y, high.y);
    return {{{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
}

Rect snapped(const Affine& toWorld, const Rect& rect) {
    const std::array<Vec2, 4> corners = snappedCorners(toWorld, rect);
    // Needs a transform that can be inverted; tessellate turns away zero scales before it calls
    // this.
    const Affine toLocal = toWorld.inverse();
    const Vec2 low = toLocal.apply(corners[0]);
    const Vec2 high = toLocal.apply(corners[2]);
    return {low, {high.x - low.x, high.y - low.y}};
}

void addQuad(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    mesh.insert(mesh.end(), {a, b, c, a, c, d});
}

// Adds segments + 1 points, and `segments` must be at least 1. A full circle therefore ends on its
// first point, which dropRepeatedPoints takes out later.
void addArc(Path& path, Vec2 centre, float radius, float from, float to, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float angle = std::lerp(from, to, static_cast<float>(i) / segments);
        path.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

int quarterSegments(float radius) {
    // The chords then stay within a seventh of a pixel of the circle.
    const float needed = std::ceil(1.5f * std::sqrt(std::max(1.f, radius)));
    return static_cast<int>(std::min<float>(kMaxQuarterSegments, needed));
}

void fillFan(Mesh& mesh, Path outline, Color color) {
    dropRepeatedPoints(outline, true);
    // A sector of a full turn is a disc; its two radii would show as a seam.
    if (outline.size() > 3 && isSamePoint(outline[1], outline.back())) outline = {outline.begin() + 2, outline.end()};
    if (outline.size() < 3) return;
    // offset moves to the right, which is outwards on an anticlockwise outline, so the sign turns
    // with the direction. The fringe then lies half a pixel to each side of the true edge.
    const float outwards = isAnticlockwise(outline) ? kHalfPixel : -kHalfPixel;
    const Path inner = offset(outline, true, -outwards);
    addFan(mesh, inner, color);
    addBand(mesh, inner, color, offset(outline, true, outwards), Color::Transparent);
}

void stroke(Mesh& mesh, Path path, bool closed, float width, Color color) {
    dropRepeatedPoints(path, closed);
    if (path.size() < 2 || !(width > 0)) return;
    // A line cannot get thinner than its fringe, so it gets fainter instead: width 0.25 turns
    // alpha 255 into 63.
    if (width < 1) color.a = static_cast<uint8_t>(color.a * width);
    // Half the width of the solid middle. Width 4 gives 1.5, with fringes from 1.5 to 2.5 on both
    // sides; at width 1 or less there is no middle and the two fringes meet on the path.
    const float core = std::max(0.f, width / 2 - kHalfPixel);
    const Path left = offset(path, closed, -core);
    const Path right = offset(path, closed, core);
    addBand(mesh, offset(path, closed, -core - 1), Color::Transparent, left, color, closed);
    if (core > 0) addBand(mesh, left, color, right, color, closed);
    addBand(mesh, right, color, offset(path, closed, core + 1), Color::Transparent, closed);
}

RoundedMeshes tessellate(const RoundedRect& shape, const Affine& toWorld) {
    const Vec2 scale = toWorld.scale();
    // Pixel distances are divided by the scale below, so zero must not get through. The negated
    // comparison stops NaN as well.
    if (shape.rect.isEmpty() || !(scale.x > 0 && scale.y > 0)) return {};
    RoundedRect sharp = shape;
    sharp.rect = snapped(toWorld, shape.rect);
    const float radius = std::min({std::ranges::max(shape.radii), shape.rect.size.width, shape.rect.size.height});
    const int segments = quarterSegments(radius * std::max(scale.x, scale.y));
    const auto outline = [&](float pixels) {
        return roundedOutline(sharp, {pixels / scale.x, pixels / scale.y}, segments);
    };

    RoundedMeshes meshes;
    Path edge = outline(-kHalfPixel);
    Color edgeColor = Color::Transparent;
    // Adds a band from the last outline to one further in and remembers where it ended. A border
    // of 3 goes from clear at -0.5 to border colour at 0.5, on to 2.5, and to the fill at 3.5.
    // With a border of 1 the middle step would have no width, and without a border the edge fades
    // straight into the fill.
    const auto shadeTo = [&](float pixels, Color color) {
        Path next = outline(pixels);
        addBand(meshes.rim, edge, edgeColor, next, color);
        edge = std::move(next);
        edgeColor = color;
    };
    // Whole pixels, and at least one: 0.3 becomes 1 and 2.4 becomes 2.
    const float border = shape.borderWidth > 0 ? std::max(1.f, std::round(shape.borderWidth * scale.x)) : 0;
    if (border > 0) shadeTo(kHalfPixel, shape.border);
    if (border > 1) shadeTo(border - kHalfPixel, shape.border);
    shadeTo(border + kHalfPixel, shape.fill);
    fillRoundedOutline(meshes, edge, shape.fill);
    return meshes;
}

}  // namespace zorvic::Shapes
