/*
 * Records drawing calls as one run of world-space vertices and a list of pieces, each covering a
 * part of that run with its state and visible bounds. Shapes pass through addPiece, which applies
 * the top of the clip stack and the current stencil use. So pushClip and drawStencilled change
 * what later calls record, and finish hands the result to batchPieces.
 */
#include "engine/render/renderer.h"

#include "engine/render/frame/shapes.h"

namespace zorvic {
namespace {

// Blending is left on for anything smaller, where one more call would cost more than it saves.
constexpr float kLargeArea = 64 * 64;

// An effect counts as see-through, because its shader may output any alpha.
bool isOpaque(std::span<const Vertex> vertices, const Material& material) {
    if (material.effect || (material.texture && !material.texture->isOpaque())) return false;
    return std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
}

}  // namespace

Renderer::Renderer(Size canvas) : _clips{Rect({}, canvas)} {}

bool Renderer::isVisible(const Rect& worldBox) const {
    return !_clips.back().isEmpty() && worldBox.intersects(_clips.back());
}

void Renderer::fillRect(const Affine& toWorld, const Rect& rect, Color color) {
    if (color.a > 0) addRect(toWorld, rect, {}, {color, color, color, color}, {});
}

void Renderer::fillGradient(const Affine& toWorld, const Rect& rect, const std::array<Color, 4>& colors) {
    if (std::ranges::any_of(colors, &Color::a)) addRect(toWorld, rect, {}, colors, {});
}

void Renderer::drawTexture(const Affine& toWorld, const Rect& rect, Material material, const Rect& source, Color tint) {
    if (!material.texture || tint.a == 0) return;
    const Rect uv = material.texture->toUv(source);
    addRect(toWorld, rect, uv, {tint, tint, tint, tint}, std::move(material));
}

// Corners run bottom left, top left, top right, bottom right. The picture's v grows downwards, so
// uv.top(), the larger v of an unflipped source, belongs to the bottom corners.
void Renderer::addRect(const Affine& toWorld, const Rect& rect, const Rect& uv, const std::array<Color, 4>& colors,
                       Material material) {
    if (rect.isEmpty() || !isVisible(toWorld.apply(rect))) return;
    const std::array<Vec2, 4> corners = Shapes::snappedCorners(toWorld, rect);
    const size_t first = _vertices.size();
    Shapes::addQuad(_vertices, {corners[0], {uv.left(), uv.top()}, premultiplied(colors[0])},
                    {corners[1], {uv.left(), uv.bottom()}, premultiplied(colors[1])},
                    {corners[2], {uv.right(), uv.bottom()}, premultiplied(colors[2])},
                    {corners[3], {uv.right(), uv.top()}, premultiplied(colors[3])});
    addPiece(first, std::move(material), toWorld.isUpright());
}

void Renderer::drawMesh(const Affine& toWorld, const Mesh& mesh, Material material) {
    if (mesh.empty()) return;
    const size_t first = _vertices.size();
    for (const Vertex& vertex : mesh) _vertices.push_back({toWorld.apply(vertex.position), vertex.uv, vertex.color});
    addPiece(first, std::move(material), false);
}

void Renderer::addPiece(size_t firstVertex, Material material, bool fillsBounds) {
    const auto vertices = std::span<const Vertex>(_vertices).subspan(firstVertex);
    const Rect whole = Rect::around(vertices, &Vertex::position);
    const Rect bounds = whole.intersection(_clips.back());
    // Takes the vertices back out as well, which drawStencilled relies on to see whether its
    // stencil drew anything.
    if (bounds.isEmpty()) return _vertices.resize(firstVertex);

    DrawState state;
    state.stencil = _stencil;
    // The area is what is left after clipping: an opaque strip of 200 x 10 is 2000, below 4096,
    // and keeps blending.
    state.blends = bounds.size.width * bounds.size.height < kLargeArea || !isOpaque(vertices, material);
    // A scissor is set only where the clip really cuts the shape, so shapes wholly inside it keep
    // the same state as unclipped ones.
    if (_clips.back() != _clips.front() && !_clips.back().contains(whole)) state.scissor = _clips.back();
    if (material.texture) state.textureRevision = material.texture->getRevision();
    // Moved last, since the checks above still read it.
    state.material = std::move(material);

    // True only if each pixel of the bounds is surely overwritten: an upright rectangle, without
    // blending or stencil.
    const bool covers = fillsBounds && !state.blends && _stencil.isOff();
    _pieces.push_back(
        {std::move(state), bounds, static_cast<int>(firstVertex), static_cast<int>(vertices.size()), covers});
}

void Renderer::pushClip(const Rect& worldBox) {
    // Intersecting with the clip below means that a nested clip can only narrow the area.
    _clips.push_back(Shapes::snapped({}, worldBox).intersection(_clips.back()));
}

void Renderer::popClip() {
    _clips.pop_back();
}

// Leaves `_stencil` set to `use`, so the caller has to set it again before drawing anything else.
void Renderer::fillClip(StencilUse use) {
    _stencil = use;
    fillRect({}, _clips.back(), Color::White);
}

// From level 0, the stencil raises the pixels it draws to 1 and the content shows where the level
// is 1. Inverted, the whole clip is raised to 1 first and the stencil lowers its pixels back to 0,
// which leaves the content everything else. Nested calls start from the outer level.
void Renderer::drawStencilled(const std::function<void()>& stencil, float alphaThreshold, bool inverted,
                              const std::function<void()>& content) {
    using Mode = StencilUse::Mode;
    const StencilUse outer = _stencil;
    // Inside another stencil's own pass the mask is not applied; the content simply becomes part
    // of that outer stencil.
    if (outer.mode != Mode::Test) return content();

    if (inverted) fillClip({Mode::Raise, outer.level});
    const size_t firstVertex = _vertices.size();
    _stencil = {inverted ? Mode::Lower : Mode::Raise, outer.level + inverted, alphaThreshold};
    stencil();

    // Taken only after the stencil has drawn, since adding vertices may move the buffer.
    const auto drawn = std::span<const Vertex>(_vertices).subspan(firstVertex);
    // A plain stencil that drew nothing hides all the content and has raised nothing, so there is
    // nothing to reset. An inverted one must go on.
    if (inverted || !drawn.empty()) {
        pushClip(inverted ? _clips.back() : Rect::around(drawn, &Vertex::position).grown(1));
        _stencil = {Mode::Test, outer.level + 1};
        content();
        // Fills the current clip, so it has to come before the pop to cover the same area that the
        // content was held to.
        fillClip({Mode::Reset, outer.level});
        popClip();
    }
    _stencil = outer;
}

DrawList Renderer::finish() const {
    return batchPieces(_clips.front().size, _pieces, _vertices);
}

}  // namespace zorvic
