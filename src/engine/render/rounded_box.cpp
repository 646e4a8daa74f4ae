/*
 * Builds the box from geometry alone: draw turns the size, radii and colours into a body mesh and
 * a rim mesh and records them in that order. The setters only store values, so the shape is worked
 * out anew each time it is drawn.
 */
#include "engine/render/rounded_box.h"

#include "engine/render/frame/shapes.h"
#include "engine/render/renderer.h"

namespace zorvic {

RoundedBox::RoundedBox() {
    setAnchorPoint(Anchor::Center);
}

RoundedBox* RoundedBox::create(Size size, float radius, Color fill) {
    auto* box = createInitialized<RoundedBox>();
    box->setContentSize(size);
    box->setRadius(radius);
    box->setFill(fill);
    return box;
}

void RoundedBox::setRadius(float radius) {
    change(_radius, radius);
}

void RoundedBox::setRoundedCorners(Corners corners) {
    change(_corners, corners);
}

void RoundedBox::setFill(Color fill) {
    change(_fill, fill);
}

void RoundedBox::setBorder(float width, Color color) {
    change(_borderWidth, width);
    change(_border, color);
}

void RoundedBox::draw(Renderer& renderer, const Affine& toWorld) {
    const Rect box({}, getContentSize());
    // Comes first to spare the tessellation of a box that is clipped away.
    if (!renderer.isVisible(toWorld.apply(box))) return;
    const auto radius = [this](bool rounded) { return rounded ? _radius : 0; };
    const std::array radii{radius(_corners.bottomLeft), radius(_corners.topLeft), radius(_corners.topRight),
                           radius(_corners.bottomRight)};
    const Color tint = getDisplayedColor();
    const auto meshes =
        Shapes::tessellate({box, radii, _fill * tint, _border.a > 0 ? _borderWidth : 0, _border * tint}, toWorld);
    renderer.drawMesh(toWorld, meshes.body);
    renderer.drawMesh(toWorld, meshes.rim);
}

}  // namespace zorvic
