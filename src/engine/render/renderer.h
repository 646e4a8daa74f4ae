#pragma once

#include <array>
#include <functional>

#include "engine/render/frame/batching.h"

namespace zorvic {

// What nodes draw with. It records one frame for one canvas and leaves out what cannot be seen. Upright rectangles are
// snapped to whole pixels, so that their edges are sharp. Colours have straight alpha. UI thread only.
class Renderer {
public:
    explicit Renderer(Size canvas);

    // Whether anything of that box in world space is left after clipping.
    bool isVisible(const Rect& worldBox) const;

    void fillRect(const Affine& toWorld, const Rect& rect, Color color);
    // The colours of the corners, clockwise from the bottom left.
    void fillGradient(const Affine& toWorld, const Rect& rect, const std::array<Color, 4>& colors);
    // `source` is in the texture's pixels from its top-left corner; a negative width or height flips the picture.
    void drawTexture(const Affine& toWorld, const Rect& rect, Material material, const Rect& source, Color tint);
    void drawMesh(const Affine& toWorld, const Mesh& mesh, Material material = {});

    // Until the matching pop, only what lies inside the box is drawn.
    void pushClip(const Rect& worldBox);
    void popClip();
    // Shows `content` only where `stencil` draws with an alpha above the threshold, or only elsewhere.
    void drawStencilled(const std::function<void()>& stencil, float alphaThreshold, bool inverted,
                        const std::function<void()>& content);

    DrawList finish() const;

private:
    void addRect(const Affine& toWorld, const Rect& rect, const Rect& uv, const std::array<Color, 4>& colors,
                 Material material);
    void addPiece(size_t firstVertex, Material material, bool fillsBounds);
    void fillClip(StencilUse use);

    std::vector<Rect> _clips;
    StencilUse _stencil;
    std::vector<Piece> _pieces;
    Mesh _vertices;
};

}  // namespace zorvic
