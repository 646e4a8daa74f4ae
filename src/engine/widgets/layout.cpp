/*
 * Gives a widget an optional background node, a colour or a gradient, that follows its size.
 * Changing the kind of background goes through setBackground(), which removes the old node before
 * it adds the new one.
 */
#include "engine/widgets/layout.h"

#include "engine/render/color_layer.h"
#include "engine/render/gradient_layer.h"

namespace zorvic {

Layout::Layout() {
    setAnchorPoint(Anchor::BottomLeft);
}

Layout* Layout::create(Size size) {
    auto* layout = createInitialized<Layout>();
    layout->setContentSize(size);
    return layout;
}

void Layout::setBackgroundColor(Color color) {
    _backgroundColor = color;
    if (color.a == 0) return setBackground(nullptr);
    // A colour layer that is already there is reused. The cast also fails on null, so the first
    // colour makes a new layer.
    if (!dynamic_cast<ColorLayer*>(_background)) return setBackground(ColorLayer::create(color));
    _background->setColor(color);
    _background->setOpacity(color.a);
}

void Layout::setBackgroundGradient(Color start, Color end, Vec2 direction) {
    _backgroundColor = start;
    setBackground(GradientLayer::create(start, end, direction));
}

void Layout::setBackground(Node* background) {
    if (_background) _background->removeFromParent();
    _background = background;
    if (!background) return;
    // A new background takes the present size here; later changes reach it through
    // setContentSize().
    background->setContentSize(getContentSize());
    addPart(background);
}

void Layout::setClippingEnabled(bool enabled) {
    // Asks for a redraw only if the value really changes.
    if (std::exchange(_clips, enabled) != enabled) setNeedsRedraw();
}

void Layout::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (_background) _background->setContentSize(size);
}

}  // namespace zorvic
