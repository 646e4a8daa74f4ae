/*
 * Turns laid-out text into textured quads and hands them to the renderer in batches. The
 * constructor settles the glyph size and one of two modes: pixel for pixel, with vertices already
 * in world pixels, or transformed, with vertices in the text's own units. draw() walks the shown
 * lines, addGlyph() appends a quad to the shared mesh, and flush() draws that mesh when the atlas
 * page changes and at the end.
 */
#include "engine/text/text_painter.h"

#include "engine/render/frame/shapes.h"
#include "engine/text/glyph_atlas.h"

namespace zorvic {
namespace {

// Sizes go by half pixels, so that a zoom does not fill the atlas.
constexpr float kSizesPerPixel = 2;
// Above this size nobody sees that a letter is up to half a pixel off.
constexpr float kLargestPhasedSize = 48;
constexpr float kSameScale = 0.001f;

}  // namespace

// A font size of 14 at a scale of 1.23 gives 17.22, which rounds to a glyph size of 17. _glyphSize
// needs _scale, and _pixelForPixel needs _glyphSize, so their order in the class must stay. A size
// cut to kMaxSize has to be stretched, which rules out pixel for pixel.
TextPainter::TextPainter(Renderer& renderer, const Affine& toWorld, float fontSize)
    : _renderer(renderer),
      _toWorld(toWorld),
      _fontSize(fontSize),
      _scale(std::max(toWorld.scale().x, toWorld.scale().y)),
      _glyphSize(std::min(std::round(fontSize * _scale * kSizesPerPixel) / kSizesPerPixel, GlyphAtlas::kMaxSize)),
      _pixelForPixel(toWorld.isUpright() && toWorld.a > 0 && std::abs(toWorld.a - toWorld.d) < kSameScale &&
                     _glyphSize < GlyphAtlas::kMaxSize) {}

void TextPainter::draw(const TextLayout& layout, Vec2 offset, const std::function<Color(int)>& colorOf) {
    // Written as a negation so that NaN is turned away too; addGlyph() divides by this size.
    if (!(_glyphSize >= 1)) return;
    for (const TextLayout::Line& line : layout.shownLines()) {
        const Vec2 start = line.origin + offset + Vec2{0, layout.baseline()};
        const Rect reach = Rect(start, {line.width, _fontSize / 2}).grown(_fontSize);
        if (!_renderer.isVisible(_toWorld.apply(reach))) continue;
        for (const TextLayout::Glyph& glyph : line.glyphs) addGlyph(glyph, start, colorOf(glyph.index));
    }
    flush();
}

void TextPainter::addGlyph(const TextLayout::Glyph& glyph, Vec2 lineStart, Color color) {
    if (color.a == 0) return;
    const bool isPicture = glyph.font->hasPictures();
    Vec2 pen = lineStart + glyph.offset;
    float unit = _fontSize / _glyphSize;
    int phase = 0;
    if (_pixelForPixel) {
        // The line starts on a whole pixel, so that its letters look the same wherever it moves.
        const Vec2 start = _toWorld.apply(lineStart);
        const float phases = isPicture || _glyphSize > kLargestPhasedSize ? 1 : GlyphAtlas::kPhases;
        // With four phases, say, 10.3 becomes 10.25: the pen moves 10 whole pixels and the phase
        // is 1.
        const float x = std::round(glyph.offset.x * _scale * phases) / phases;
        phase = static_cast<int>((x - std::floor(x)) * GlyphAtlas::kPhases);
        pen = {Shapes::nearestPixel(start.x) + std::floor(x),
               Shapes::nearestPixel(start.y) + std::round(glyph.offset.y * _scale)};
        unit = 1;
    }

    const auto& [page, box, uv] = GlyphAtlas::find({glyph.font, glyph.id, _glyphSize, phase, glyph.embolden});
    if (!page) return;
    // A mesh is drawn with one texture, so the quads of the old page must go out before _page
    // changes.
    if (page != _page) {
        flush();
        _page = page;
    }
    const Color paint = premultiplied(isPicture ? Color::White.withAlpha(color.a) : color);
    const Rect shown(pen + box.origin * unit, box.size * unit);
    Shapes::addQuad(_mesh, {shown.origin, {uv.left(), uv.top()}, paint},
                    {{shown.left(), shown.top()}, uv.origin, paint},
                    {{shown.right(), shown.top()}, {uv.right(), uv.bottom()}, paint},
                    {{shown.right(), shown.bottom()}, {uv.right(), uv.top()}, paint});
}

void TextPainter::flush() {
    _renderer.drawMesh(_pixelForPixel ? Affine() : _toWorld, _mesh,
                       {_page, _pixelForPixel ? Texture::Filter::Nearest : Texture::Filter::Linear});
    _mesh.clear();
}

}  // namespace zorvic
