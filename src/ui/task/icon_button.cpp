/*
 * Builds a square button around a tinted icon and dims that icon while the button is pressed.
 * createFramed extends create with an outline, and setIcon swaps the picture while keeping its
 * share of the side.
 */
#include "ui/task/icon_button.h"

#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kIconShareOfSide = 0.45f;
constexpr int kHeldOpacity = 140;
constexpr float kFrameWidth = 3;

}  // namespace

IconButton* IconButton::create(float side, const std::string& icon, Color tint) {
    IconButton* button = createInitialized<IconButton>();
    button->setContentSize({side, side});
    button->setCascadeOpacityEnabled(true);
    button->_icon = pin(button, picture(icon, side * kIconShareOfSide, tint));
    return button;
}

IconButton* IconButton::createFramed(float side, const std::string& icon, Color tint) {
    IconButton* button = create(side, icon, tint);
    // Alpha 0 leaves the fill invisible, so just the outline is seen.
    pin(button, CustomWidgets::createRoundedSprite({side, side}, QVSizes::getDefaultCornerRadius(), tint.withAlpha(0),
                                                   dp(kFrameWidth), tint));
    return button;
}

void IconButton::setIcon(const std::string& icon) {
    _icon->setTexture(icon);
    // The new picture may have other dimensions, so it is fitted again: a side of 100 gives a
    // height of 45.
    fitHeight(_icon, getHeight() * kIconShareOfSide);
}

void IconButton::onStateChanged() {
    Button::onStateChanged();
    // The icon is null until create has pinned it.
    if (_icon) _icon->setOpacity(isPressed() ? kHeldOpacity : 255);
}

}  // namespace zorvic
