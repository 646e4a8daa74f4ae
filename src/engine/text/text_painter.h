#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace zorvic {

// Draws laid-out text with glyphs of the size that they have on the screen. Text that is neither turned nor squeezed
// maps pixel for pixel. It lives for one drawing of one label. UI thread only.
class TextPainter {
public:
    TextPainter(Renderer& renderer, const Affine& toWorld, float fontSize);

    // `colorOf` takes a letter's UTF-16 index.
    void draw(const TextLayout& layout, Vec2 offset, const std::function<Color(int)>& colorOf);

private:
    void addGlyph(const TextLayout::Glyph& glyph, Vec2 lineStart, Color color);
    void flush();

    Renderer& _renderer;
    Affine _toWorld;
    float _fontSize;
    float _scale;
    float _glyphSize;
    bool _pixelForPixel;
    Ref<Texture> _page;
    Mesh _mesh;
};

}  // namespace zorvic
