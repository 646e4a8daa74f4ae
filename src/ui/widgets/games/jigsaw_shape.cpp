/*
 * Joins three pictures side by side into one shape of a given size. The two ends keep their
 * proportions at the given height, and the body takes whatever width remains.
 */
#include "ui/widgets/games/jigsaw_shape.h"

#include "ui/layout/pictures.h"
#include "ui/layout/placing.h"

namespace zorvic {
namespace {

Sprite* addPicture(Node* parent, const std::string& file) {
    return place(parent, picture(file), Anchor::BottomLeft, {});
}

// Whole pixels, or a seam would show between the pictures.
float widthAt(const Sprite* end, float height) {
    // An end of 30 by 60 at height 45 comes to 22.5, rounded to 23.
    return std::round(end->getWidth() * height / end->getHeight());
}

}  // namespace

JigsawShape::JigsawShape(Node* parent)
    : _back(addPicture(parent, "ZorvicBtnBackPart.png")),
      _body(addPicture(parent, "whitePixel.png")),
      _head(addPicture(parent, "ZorvicBtnHeadPart.png")) {}

float JigsawShape::endsWidth(float height) const {
    return widthAt(_back, height) + widthAt(_head, height);
}

void JigsawShape::fit(Size size) const {
    stretchTo(_back, {widthAt(_back, size.height), size.height});
    // Below the width of both ends the body shrinks to nothing, and the shape stays as wide as the
    // ends.
    stretchTo(_body, {std::max(0.f, size.width - endsWidth(size.height)), size.height});
    stretchTo(_head, {widthAt(_head, size.height), size.height});
    // The order matters: the head is placed against the body's new right edge.
    _body->setPositionX(rightOf(_back));
    _head->setPositionX(rightOf(_body));
}

void JigsawShape::setColor(Color color) const {
    for (Sprite* part : parts()) part->setColor(color);
}

}  // namespace zorvic
