/*
 * Draws a picture as a grid of three by three quads, so that the corners keep their size while the
 * middle stretches. `cut` finds the grid lines for one axis at a time, both in the picture and in
 * the node, and draw joins the two axes into one mesh.
 */
#include "engine/render/nine_patch.h"

#include "engine/render/frame/shapes.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace zorvic {
namespace {

// The four cuts along one side, in the picture and in the node.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> shown;
};

Cuts cut(float pictureLength, float centreStart, float centreLength, float length) {
    const float start = std::clamp(centreStart, 0.f, pictureLength);
    const float end = std::clamp(centreStart + centreLength, start, pictureLength);
    const float lastCap = pictureLength - end;
    const float shrink = start + lastCap > length ? length / (start + lastCap) : 1;
    return {{0, start, end, pictureLength}, {0, start * shrink, length - lastCap * shrink, length}};
}

}  // namespace

NinePatch::NinePatch() {
    setAnchorPoint(Anchor::Center);
}

NinePatch* NinePatch::create(const std::string& file, const Rect& capInsets) {
    Texture* texture = TextureCache::load(file);
    if (!texture) return nullptr;
    auto* patch = createInitialized<NinePatch>();
    patch->setTexture(texture);
    patch->setCapInsets(capInsets);
    patch->setContentSize(texture->getSize());
    return patch;
}

void NinePatch::setTexture(Texture* texture) {
    change<Ref<Texture>>(_texture, texture);
}

void NinePatch::setCapInsets(const Rect& centre) {
    change(_centre, centre);
}

void NinePatch::draw(Renderer& renderer, const Affine& toWorld) {
    // Premultiplied here because drawMesh takes vertex colours as they are, unlike the renderer's
    // rectangle calls.
    const Color tint = premultiplied(getDisplayedColor());
    const Rect content({}, getContentSize());
    if (!_texture || tint.a == 0 || content.isEmpty() || !renderer.isVisible(toWorld.apply(content))) return;
    const Rect box = Shapes::snapped(toWorld, content);
    const Size picture = _texture->getSize();
    const Size third = picture * (1.f / 3);
    const Rect centre = _centre.isEmpty() ? Rect(third.at(Anchor::TopRight), third) : _centre;
    const Cuts x = cut(picture.width, centre.origin.x, centre.size.width, box.size.width);
    const Cuts y = cut(picture.height, centre.origin.y, centre.size.height, box.size.height);

    // Rows count down from the picture's top while y grows upwards in the node, hence the
    // subtraction from the box's top.
    const auto at = [&](int column, int row) {
        return Vertex{{box.left() + x.shown[column], box.top() - y.shown[row]},
                      {x.source[column] / picture.width, y.source[row] / picture.height},
                      tint};
    };
    Mesh mesh;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Shapes::addQuad(mesh, at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1));
        }
    }
    // The choice rests on the whole picture against the whole box, and any answer but Mipmap
    // becomes Linear.
    const bool small = Texture::filterFor(picture, box.size, toWorld) == Texture::Filter::Mipmap;
    renderer.drawMesh(toWorld, mesh, {_texture, small ? Texture::Filter::Mipmap : Texture::Filter::Linear});
}

}  // namespace zorvic
