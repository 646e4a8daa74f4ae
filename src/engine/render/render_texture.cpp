/*
 * Draws into a texture through a framebuffer of its own, made on first use and made again after
 * the GL context has changed. Both public draws and readPixels go through whileBound, which binds
 * that framebuffer, runs the work and restores the earlier binding. Without a GL texture the work
 * is skipped.
 */
#include "engine/render/render_texture.h"

#include <GLES2/gl2.h>

#include "engine/render/gl/context.h"
#include "engine/render/gl/painter.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace zorvic {

RenderTexture::RenderTexture(Texture* texture) : _texture(texture) {}

RenderTexture::~RenderTexture() {
    // Names from an earlier context died with it, and in the new one the same numbers may belong
    // to other objects. A stencil name of 0 is ignored by GL.
    if (!_framebuffer || _contextGeneration != GlContext::generation()) return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_stencilBuffer);
}

RenderTexture* RenderTexture::create(int width, int height) {
    return autorelease(new RenderTexture(Texture::createBlank(width, height)));
}

void RenderTexture::clear(Color color) {
    draw(Renderer(_texture->getSize()).finish(), color);
    Stage::setNeedsRedraw();
}

void RenderTexture::draw(Node* node) {
    if (!node) return;
    Renderer renderer(_texture->getSize());
    node->visit(renderer, {});
    draw(renderer.finish(), std::nullopt);
    Stage::setNeedsRedraw();
}

void RenderTexture::draw(const DrawList& list, std::optional<Color> backdrop) {
    whileBound([&] {
        // Attaches to whichever framebuffer is bound, so it has to run inside whileBound and
        // before painting.
        if (list.usesStencil()) attachStencil();
        paint(list, RowOrder::TopFirst, backdrop);
    });
}

Image RenderTexture::readPixels() {
    Image image = Image::blank(_texture->getSize().width, _texture->getSize().height);
    whileBound([&] { glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data()); });
    // The canvas holds premultiplied colours, while Image promises straight alpha. If nothing
    // could be bound, the image is still blank here.
    image.unpremultiply();
    return image;
}

void RenderTexture::whileBound(const std::function<void()>& work) {
    const GLuint texture = _texture->glName();
    if (!texture) return;
    // After a context change the old names are dropped without deleting them. Zeroing the stencil
    // name makes attachStencil build a new one for the new framebuffer.
    if (!_framebuffer || _contextGeneration != GlContext::generation()) {
        glGenFramebuffers(1, &_framebuffer);
        _stencilBuffer = 0;
        _contextGeneration = GlContext::generation();
    }
    GLint previous = 0;
    // Whatever was bound may be in the middle of its own drawing, so it is put back afterwards
    // rather than assuming 0.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    work();
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void RenderTexture::attachStencil() {
    if (_stencilBuffer) return;
    glGenRenderbuffers(1, &_stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _texture->getSize().width, _texture->getSize().height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencilBuffer);
}

}  // namespace zorvic
