/*
 * Builds touch areas and buttons in layers: createWidgetTouchable extends createWidget, and the
 * picture buttons go through createButton, which sets size and anchor. A button with a drawn shape
 * starts from the transparent one and gets the shape as a child.
 */
#include "ui/widgets/factory/buttons.h"

#include "ui/layout/placing.h"
#include "ui/widgets/factory/shapes.h"

namespace zorvic::CustomWidgets {

Widget* createWidget(Size size, Vec2 anchor) {
    Widget* widget = Widget::create();
    widget->setContentSize(size);
    widget->setAnchorPoint(anchor);
    return widget;
}

Widget* createWidgetTouchable(Size size, Vec2 anchor) {
    Widget* widget = createWidget(size, anchor);
    widget->setTouchEnabled(true);
    return widget;
}

Button* createButton(const std::string& normal, const std::string& pressed, Size size, Vec2 anchor) {
    Button* button = Button::create();
    // Nine-slicing keeps the corners of a picture undistorted when the button is stretched to
    // another size.
    button->setNineSliceEnabled(true);
    button->loadTextures(normal, pressed);
    button->setContentSize(size);
    button->setAnchorPoint(anchor);
    return button;
}

Button* createAlphaButton(Size size, Vec2 anchor) {
    // No picture looks the same as a transparent one, and costs nothing to draw.
    Button* button = createButton("", "", size, anchor);
    // With no zoom, the children that give the button its look keep their scale during a press.
    button->setZoomScale(0);
    return button;
}

Button* createWhiteButton(Size size, Vec2 anchor) {
    // The same picture serves both states, so a press doesn't swap it.
    return createButton("whitePixel.png", "whitePixel.png", size, anchor);
}

Button* createWhiteRoundedButton(Size size, Vec2 anchor) {
    return createButton("whiteBtn2.png", "whiteBtn2.png", size, anchor);
}

Button* createRoundedButton(Size size, float radius, Color fill, Vec2 anchor, float borderWidth, Color borderColor) {
    Button* button = createAlphaButton(size, anchor);
    // Behind the button's own title too.
    pin(button, createRoundedSprite(size, radius, fill, borderWidth, borderColor))->setLocalZOrder(-1);
    return button;
}

}  // namespace zorvic::CustomWidgets
