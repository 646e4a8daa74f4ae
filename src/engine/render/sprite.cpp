/*
 * Shows a rectangle of a texture, either as one quad or, with a corner radius, as a tessellated
 * shape with the texture laid over it. The texture rectangle also drives the content size, so
 * setting a texture or playing frames resizes the node. The shader file and uniforms live in a
 * shared Effect that is replaced at each edit and travels with the material.
 */
#include "engine/render/sprite.h"

#include "engine/actions/actions.h"
#include "engine/render/frame/shapes.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace zorvic {

Sprite::Sprite() {
    setAnchorPoint(Anchor::Center);
}

Sprite* Sprite::create() {
    return createInitialized<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::load(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

void Sprite::setTexture(Texture* texture) {
    change<Ref<Texture>>(_texture, texture);
    // Runs even when the texture is the same, so an earlier texture rectangle or stretch is lost.
    setTextureRect({{}, texture ? texture->getSize() : Size()});
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::load(file));
}

void Sprite::setTextureRect(const Rect& rect) {
    change(_textureRect, rect);
    // Undoes any stretch, so setContentSize has to be called after this. Each step of
    // animateFrames comes through here too.
    setContentSize(rect.size);
}

void Sprite::setFlippedX(bool flipped) {
    change(_flippedX, flipped);
}

void Sprite::setFlippedY(bool flipped) {
    change(_flippedY, flipped);
}

void Sprite::setCornerRadius(float radius) {
    change(_cornerRadius, radius);
}

void Sprite::setShader(const std::string& file) {
    editEffect().file = file;
}

void Sprite::setUniform(const std::string& name, std::vector<float> values) {
    editEffect().uniforms[name] = std::move(values);
}

// A copy, since the last frame holds the old one to tell whether anything has changed.
Effect& Sprite::editEffect() {
    _effect = std::make_shared<Effect>(_effect ? *_effect : Effect());
    setNeedsRedraw();
    return *_effect;
}

Action Sprite::animateFrames(std::vector<Rect> frames, float secondsPerFrame) {
    // Without frames the upper bound of the clamp below would be -1, under its lower bound.
    if (frames.empty()) return act::delay(0);
    const auto count = static_cast<float>(frames.size());
    // Four frames of 0.1 s make a tween of 0.4 s from 0 to 4. Position 2.7 shows frame 2, and the
    // final 4 is clamped to 3, the last frame.
    return act::tween(count * secondsPerFrame, 0, count,
                      guarded(this, [this, count, frames = std::move(frames)](float position) {
                          setTextureRect(frames[static_cast<size_t>(std::clamp(position, 0.f, count - 1))]);
                      }));
}

// A flip starts at the far edge and runs backwards: x 10 with width 20 becomes x 30 with width
// -20, so left and right swap when the texture coordinates are taken.
Rect Sprite::flippedTextureRect() const {
    const Rect& rect = _textureRect;
    return {_flippedX ? rect.right() : rect.left(), _flippedY ? rect.top() : rect.bottom(),
            _flippedX ? -rect.size.width : rect.size.width, _flippedY ? -rect.size.height : rect.size.height};
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    const Rect box({}, getContentSize());
    if (!_texture || !renderer.isVisible(toWorld.apply(box))) return;
    Material material{_texture, Texture::filterFor(_textureRect.size, box.size, toWorld)};
    // Uniforms may be set before there is a shader; until a file is named the sprite draws without
    // the effect.
    if (_effect && !_effect->file.empty()) material.effect = _effect;
    if (_cornerRadius > 0) return drawRounded(renderer, toWorld, material);
    renderer.drawTexture(toWorld, box, std::move(material), flippedTextureRect(), getDisplayedColor());
}

// Tessellation gives positions and colours, and the texture coordinates are added here from each
// vertex's place in the box. `material` is only read, since both meshes need it.
void Sprite::drawRounded(Renderer& renderer, const Affine& toWorld, const Material& material) const {
    const Rect box = Shapes::snapped(toWorld, {{}, getContentSize()});
    const Rect uv = _texture->toUv(flippedTextureRect());
    const float radius = _cornerRadius;
    auto meshes = Shapes::tessellate({box, {radius, radius, radius, radius}, getDisplayedColor()}, toWorld);
    for (Mesh* mesh : {&meshes.body, &meshes.rim}) {
        for (Vertex& vertex : *mesh) {
            // The share of the way across and down from the top: the box's centre gets the middle
            // of `uv`. A flipped rectangle has a negative size, so the same sum runs backwards.
            vertex.uv = uv.origin + uv.size.at({(vertex.position.x - box.left()) / box.size.width,
                                                (box.top() - vertex.position.y) / box.size.height});
        }
        renderer.drawMesh(toWorld, *mesh, material);
    }
}

}  // namespace zorvic
