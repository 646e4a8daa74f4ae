/*
 * Records the scene as a DrawList and paints it when forced, or when a redraw was due and the list
 * differs from the last one. With a context of its own it paints into an offscreen texture, which
 * `screenshot` shares.
 */
#include "engine/render/display.h"

#include <GLES2/gl2.h>

#include "engine/render/gl/context.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/programs.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"
#include "engine/text/glyph_atlas.h"

namespace zorvic::Display {
namespace {

constexpr Color kBackdrop = Color::Black;

// Never destroyed: at exit the context may be gone already.
auto& lastFrame = *new DrawList;
auto& offscreenCanvas = *new Ref<RenderTexture>;

DrawList recordScene() {
    Renderer renderer(Stage::visibleSize());
    if (Node* scene = Stage::scene()) scene->visit(renderer, {});
    return renderer.finish();
}

RenderTexture& offscreen() {
    const Size size = Stage::visibleSize();
    // Kept until the visible size changes, so that the two calls in `screenshot` reach the same
    // texture.
    if (!offscreenCanvas || offscreenCanvas->getTexture()->getSize() != size) {
        offscreenCanvas = RenderTexture::create(size.width, size.height);
    }
    return *offscreenCanvas;
}

}  // namespace

bool openOffscreen() {
    return GlContext::ensure();
}

bool drawFrame(bool force) {
    const bool requested = Stage::takeRedrawRequest() || lastFrame.canvas != Stage::visibleSize();
    if (!(requested || force) || !GlContext::ensure()) return false;
    DrawList frame = recordScene();
    // A request that changed nothing in the recorded list ends here, before any painting.
    if (!force && frame == lastFrame) return false;

    lastFrame = std::move(frame);
    Texture::beginFrame();
    if (GlContext::isOwn()) {
        offscreen().draw(lastFrame, kBackdrop);
        // There is no swap of buffers to wait for the drawing.
        glFinish();
    } else {
        paint(lastFrame, RowOrder::BottomFirst, kBackdrop);
    }
    Texture::trimMemory();
    return true;
}

Image screenshot() {
    Texture::beginFrame();
    // Records anew and leaves `lastFrame` alone, so the next `drawFrame` still compares with the
    // frame it painted last.
    offscreen().draw(recordScene(), kBackdrop);
    return offscreen().readPixels();
}

void close() {
    lastFrame = {};
    offscreenCanvas = nullptr;
    GlyphAtlas::clear();
    TextureCache::clear();
    Texture::unloadAll();
    Programs::clear();
    // Last, since deleting GL objects needs their context.
    GlContext::close();
}

}  // namespace zorvic::Display
