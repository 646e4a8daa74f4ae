/*
 * Draws a tile in one of two forms, a jigsaw shape or a square with a background and a border.
 * initUI creates the parts of one form and leaves the other's empty, and the later calls act on
 * whatever parts exist instead of checking the type.
 */
#include "ui/widgets/games/zorvic_button.h"

#include "ui/layout/pictures.h"
#include "ui/layout/placing.h"

namespace zorvic {

ZorvicButton* ZorvicButton::create(Size size, ZorvicBtnType type) {
    ZorvicButton* button = createInitialized<ZorvicButton>();
    button->initUI(size, type);
    return button;
}

void ZorvicButton::initUI(Size size, ZorvicBtnType type) {
    if (type == ZorvicBtnType::Jigsaw) {
        _jigsaw.emplace(this);
    } else {
        _background = pin(this, picture("whiteRoundedSquare.png"), Anchor::BottomLeft);
        _border = pin(this, picture("border.png"), Anchor::BottomLeft);
    }
    // Comes last, because setContentSize stretches only the parts that already exist.
    setContentSize(size);
}

void ZorvicButton::setContentSize(Size size) {
    Layout::setContentSize(size);
    if (_jigsaw) _jigsaw->fit(size);
    for (Node* part : {_background, _border}) {
        if (part) stretchTo(part, size);
    }
}

void ZorvicButton::setZorvicBtnColor(Color color) {
    if (_jigsaw) _jigsaw->setColor(color);
    // Both square parts are null on a jigsaw tile, so these two calls need no check of the form.
    setZorvicSquareBtnColor(color, SquarePart::Background);
    setZorvicSquareBtnColor(color, SquarePart::Border);
}

void ZorvicButton::setZorvicSquareBtnColor(Color color, SquarePart part) {
    if (Node* node = squarePart(part)) node->setColor(color);
}

void ZorvicButton::setZorvicSquareBtnOpacity(int opacity, SquarePart part) {
    if (Node* node = squarePart(part)) node->setOpacity(opacity);
}

void ZorvicButton::setZorvicSquareBtnUsedState(bool used) {
    // Only the background is hidden; the border keeps marking the place.
    if (_background) _background->setVisible(used);
}

Node* ZorvicButton::squarePart(SquarePart part) const {
    return part == SquarePart::Background ? _background : _border;
}

}  // namespace zorvic
