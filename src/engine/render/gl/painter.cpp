/*
 * Replays a draw list as OpenGL calls. It sets the state common to the whole frame and clears,
 * then for each batch binds a texture, picks a program and sets blending, scissor and stencil
 * before drawing. Batches run in list order, since stencil tests rely on the counts that earlier
 * batches wrote.
 */
#include "engine/render/gl/painter.h"

#include <GLES2/gl2.h>

#include "engine/render/gl/context.h"
#include "engine/render/gl/programs.h"

namespace zorvic {
namespace {

constexpr GLuint kAllBits = 0xFF;

void setEnabled(GLenum feature, bool enabled) {
    (enabled ? glEnable : glDisable)(feature);
}

// Has to come before the clear as well: glClear obeys the scissor and both masks, so leftovers
// from other code would leave parts of the frame uncleared.
void resetSwitches() {
    for (GLenum feature : {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DEPTH_TEST, GL_CULL_FACE, GL_DITHER}) {
        glDisable(feature);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(kAllBits);
}

void clear(std::optional<Color> color, bool stencil) {
    if (color) {
        const Color value = premultiplied(*color);
        glClearColor(value.r / 255.f, value.g / 255.f, value.b / 255.f, value.a / 255.f);
    }
    glClearStencil(0);
    // With neither a colour nor a stencil in use the mask is 0 and nothing is cleared.
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (stencil ? GL_STENCIL_BUFFER_BIT : 0));
}

// With no buffer bound these are addresses in our own memory, read during glDrawArrays, so the
// list must stay unchanged until then. They start at the batch's first vertex, which is why the
// draw call starts at 0.
void pointAt(const Vertex& first) {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(Programs::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Programs::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(Programs::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
}

void setAttributesEnabled(bool enabled) {
    for (GLuint attribute : {Programs::kPosition, Programs::kUv, Programs::kColor}) {
        (enabled ? glEnableVertexAttribArray : glDisableVertexAttribArray)(attribute);
    }
}

void setScissor(const Rect& box, Size canvas, RowOrder rows) {
    setEnabled(GL_SCISSOR_TEST, !box.isEmpty());
    // glScissor counts rows from the first one in memory. On a canvas 100 high, a box from 10 to
    // 30 starts at row 10 in a window and at row 70 in a texture.
    const float y = rows == RowOrder::BottomFirst ? box.bottom() : canvas.height - box.top();
    if (!box.isEmpty()) glScissor(box.left(), y, box.size.width, box.size.height);
}

void setStencil(const StencilUse& use) {
    using Mode = StencilUse::Mode;
    // Indexed by Mode, so it must keep the order of that enum.
    constexpr GLenum kOperationOfMode[] = {GL_KEEP, GL_INCR, GL_DECR, GL_REPLACE};
    const GLboolean drawsColor = use.mode == Mode::Test;
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
    setEnabled(GL_STENCIL_TEST, !use.isOff());
    // GL_LESS passes where `level` is less than the stored count, so Reset touches just the higher
    // counts and GL_REPLACE writes `level` there.
    glStencilFunc(use.mode == Mode::Reset ? GL_LESS : GL_EQUAL, use.level, kAllBits);
    glStencilOp(GL_KEEP, GL_KEEP, kOperationOfMode[static_cast<int>(use.mode)]);
}

// Plain colours are drawn with it, so that the software driver prepares one program for them and for pictures, which
// costs several milliseconds less at the start than two.
Texture& whiteTexel() {
    static auto& texel = *new Ref<Texture>;
    static unsigned generation = 0;
    // After a close the old texture's name means nothing, so a new one is made.
    if (!texel || generation != GlContext::generation()) {
        texel = Texture::create({1, 1, std::vector<uint8_t>(Image::kChannels, 255)});
        generation = GlContext::generation();
    }
    return *texel;
}

void drawBatches(const DrawList& list, RowOrder rows) {
    const float up = rows == RowOrder::BottomFirst ? 1 : -1;
    // Takes 0 to the canvas size onto -1 to 1, together with the offset given to Programs::use.
    // For a texture `up` is -1, which turns the picture over so that its top row comes first.
    const Vec2 scale{2 / list.canvas.width, 2 * up / list.canvas.height};
    for (const auto& [state, first, count] : list.batches) {
        const Material& material = state.material;
        const bool bound =
            material.texture ? material.texture->bind(material.filter) : whiteTexel().bind(Texture::Filter::Nearest);
        if (!bound) continue;
        Programs::use(state, scale, {-1, -up});
        setEnabled(GL_BLEND, state.blends);
        setScissor(state.scissor, list.canvas, rows);
        setStencil(state.stencil);
        pointAt(list.vertices[first]);
        glDrawArrays(GL_TRIANGLES, 0, count);
    }
}

}  // namespace

void paint(const DrawList& list, RowOrder rows, std::optional<Color> backdrop) {
    resetSwitches();
    glViewport(0, 0, list.canvas.width, list.canvas.height);
    glActiveTexture(GL_TEXTURE0);
    glBlendEquation(GL_FUNC_ADD);
    // Colours arrive premultiplied, so the source is not multiplied by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    clear(list.background ? list.background : backdrop, list.usesStencil());

    for (const DrawList::Batch& batch : list.batches) {
        if (batch.state.material.texture) batch.state.material.texture->readAhead();
    }
    setAttributesEnabled(true);
    drawBatches(list, rows);
    setAttributesEnabled(false);
    resetSwitches();
}

}  // namespace zorvic
