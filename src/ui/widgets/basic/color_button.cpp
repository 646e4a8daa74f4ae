/*
 * Assembles a button from stacked boxes, an icon and a caption, all described by _option.
 * setButtonSize discards the layers and rebuilds them from it, so the setters write their values
 * there to have them survive a resize or a change of colour. The face is made before the icon and
 * caption, which are placed by it. onStateChanged moves and shades the existing parts for a press
 * without rebuilding. For the shadow, pressed, border and icon colours an alpha of 0 means that
 * none was chosen.
 */
#include "ui/widgets/basic/color_button.h"

#include "ui/layout/labels.h"
#include "ui/layout/pictures.h"
#include "ui/layout/placing.h"
#include "ui/style/fonts.h"
#include "ui/style/sizes.h"
#include "ui/widgets/factory/shapes.h"

namespace zorvic {
namespace {

// From back to front; the pressed shade covers the shadow and the face but not the icon or
// caption.
enum ZOrder { kShadowOrder, kFaceOrder, kOverlayOrder, kContentOrder, kBorderOrder };

constexpr Color kPressedShade = Color::Black.withAlpha(28);
constexpr float kBorderWidth = 1.6f;
constexpr float kCaptionMargin = 8;

template <class T>
void discard(T*& node) {
    // Clears the member as the node goes, so that it is not left pointing at a removed one.
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

}  // namespace

ColorButton* ColorButton::createWithOption(Size size, const Option& option) {
    auto* button = autorelease(new ColorButton);
    return button->initWithOption(size, option) ? button : nullptr;
}

ColorButton::Option ColorButton::filled(const std::string& caption, Color face, Color text) {
    return {.color = face,
            .corner_radius = QVSizes::getDefaultCornerRadius(),
            .pressed_color = kPressedShade,
            .text_config = {caption, QVFontSize::getS(), text, QVFontName::getBoldSystem()}};
}

ColorButton::Option ColorButton::outlined(const std::string& caption, Color color) {
    Option option = filled(caption, Color::White, color);
    option.border_color = color;
    return option;
}

bool ColorButton::initWithOption(Size size, const Option& option) {
    if (!init()) return false;
    _option = option;
    _container = Layout::create();
    _container->setCascadeOpacityEnabled(true);
    addPart(_container);
    setTouchEnabled(true);
    // Needs _option and _container, which the layers are built from and added to.
    setButtonSize(size);
    return true;
}

void ColorButton::setButtonSize(Size size) {
    size = {std::trunc(size.width), std::trunc(size.height)};
    // Set before the layers are made, since shadowStripHeight reads the button's height.
    setContentSize(size);
    _container->setContentSize(size);
    discard(_shadow);
    discard(_face);
    discard(_overlay);

    if (_option.is_3d) {
        const bool hasOwnColor = _option.shadow_color.a > 0;
        _shadow = addLayer(size, hasOwnColor ? _option.shadow_color : CustomWidgets::getShadowColor(_option.color),
                           kShadowOrder);
    }
    _face = addLayer({size.width, size.height - shadowStripHeight()}, _option.color, kFaceOrder);
    // A button 50 high with a strip of 5 has a face of 45 that stands at 5, and at 0 while
    // pressed. Checking _looksPressed keeps the face down when the button is rebuilt during a
    // press.
    _face->setPositionY(_looksPressed ? 0 : shadowStripHeight());
    if (_option.pressed_color.a > 0) {
        _overlay = addLayer(size, _option.pressed_color, kOverlayOrder);
        _overlay->setVisible(_looksPressed);
    }
    addIconAndLabel();
    addBorder(_option.border_color);
}

float ColorButton::shadowStripHeight() const {
    if (!_option.is_3d) return 0;
    return _option.shadow_height > 0 ? _option.shadow_height : getHeight() * CustomWidgets::kShadowShare;
}

RoundedBox* ColorButton::addLayer(Size size, Color color, int zOrder) {
    const CornersConfig& corners = _option.corners;
    RoundedBox* layer = RoundedBox::create(size, std::trunc(_option.corner_radius), color);
    layer->setRoundedCorners({corners.bottom_left, corners.top_left, corners.top_right, corners.bottom_right});
    layer->setAnchorPoint(Anchor::BottomLeft);
    _container->addChild(layer, zOrder);
    return layer;
}

void ColorButton::setButtonColor(Color color) {
    _option.color = color;
    setButtonSize(getContentSize());
}

void ColorButton::setText(const std::string& text) {
    TextConfig& caption = _option.text_config;
    caption.text = text;
    if (_label) {
        _label->setString(text);
    } else {
        _label = makeLabel(text, caption.font_name, caption.font_size, caption.text_color);
        _label->setPosition(_face->getBoundingBox().center());
        _container->addChild(_label, kContentOrder);
    }
    fitCaption();
}

void ColorButton::fitCaption() {
    float room = getWidth() - 2 * dp(kCaptionMargin);
    // A centred icon has one indent, towards the caption; one at the border has two, at both ends.
    // With 184 left after the margins, an icon of 24 and an indent of 10 leave 150 or 140.
    if (_icon) room -= _icon->getScaledSize().width + _option.icon_indent * (_option.icon_centered ? 1 : 2);
    // With no room left the caption keeps its size.
    if (room > 0) shrinkToWidth(_label, room);
}

void ColorButton::setTextColor(Color color) {
    _option.text_config.text_color = color;
    if (_label) _label->setTextColor(color);
}

void ColorButton::addBorder(Color color) {
    _option.border_color = color;
    discard(_border);
    if (color.a == 0) return;
    // The fill is transparent, so that only the outline covers the face.
    _border = addLayer(getContentSize(), color.withAlpha(0), kBorderOrder);
    _border->setBorder(std::max(1.f, std::round(dp(kBorderWidth))), color);
}

void ColorButton::removeBorder() {
    addBorder(Color::Transparent);
}

void ColorButton::addCenterIconAndLabel(const std::string& icon, float heightRatio, float indent, bool iconLeft,
                                        Color iconColor) {
    _option.icon_centered = true;
    setIcon(icon, heightRatio, indent, iconLeft, iconColor);
}

void ColorButton::addBorderIconAndLabel(const std::string& icon, float heightRatio, float indent, bool iconLeft,
                                        Color iconColor) {
    _option.icon_centered = false;
    setIcon(icon, heightRatio, indent, iconLeft, iconColor);
}

void ColorButton::setIcon(const std::string& icon, float heightRatio, float indent, bool iconLeft, Color iconColor) {
    _option.icon = icon;
    _option.icon_height_ratio = heightRatio;
    _option.icon_indent = indent;
    _option.icon_left = iconLeft;
    _option.icon_color = iconColor;
    addIconAndLabel();
}

void ColorButton::addIconAndLabel() {
    removeIconAndLabel();
    if (!_option.icon.empty()) {
        const Color tint = _option.icon_color.a > 0 ? _option.icon_color : Color::White;
        // The ratio is of the face's height, so the strip of a 3D button does not count.
        _icon = picture(_option.icon, _face->getHeight() * _option.icon_height_ratio, tint);
        _icon->setPosition(_face->getBoundingBox().center());
        _container->addChild(_icon, kContentOrder);
    }
    // Comes after the icon, because fitCaption subtracts the icon's width.
    if (!_option.text_config.text.empty()) setText(_option.text_config.text);
    if (_icon && _label) spreadIconAndCaption();
}

void ColorButton::spreadIconAndCaption() {
    // Centred, an icon of 24, an indent of 6 and a caption of 70 span 100, which is 50 to 150 in a
    // width of 200. At the border the span is the width less both indents. Scaled sizes count, as
    // the caption may have been shrunk.
    const float span = _option.icon_centered
                           ? _icon->getScaledSize().width + _option.icon_indent + _label->getScaledSize().width
                           : getWidth() - 2 * _option.icon_indent;
    Node* left = _icon;
    Node* right = _label;
    if (!_option.icon_left) std::swap(left, right);
    moveTo(left, Anchor::Left, {(getWidth() - span) / 2, middleOf(_face)});
    moveTo(right, Anchor::Right, {(getWidth() + span) / 2, middleOf(_face)});
}

void ColorButton::removeIconAndLabel() {
    discard(_icon);
    discard(_label);
}

// Icon and caption follow the middle of the face, so the face has to move first.
void ColorButton::setTopNodeY(float y) {
    _face->setPositionY(y);
    if (_label) _label->setPositionY(middleOf(_face));
    if (_icon) _icon->setPositionY(middleOf(_face));
}

void ColorButton::moveChildrenByY(float dy) {
    for (Node* child : getChildren()) child->setPositionY(child->getPositionY() + dy);
}

void ColorButton::onStateChanged() {
    // Goes on only when the pressed look changes: the shift of the children below is relative, and
    // repeating it would move them further each time.
    if (std::exchange(_looksPressed, isPressed()) == isPressed()) return;
    if (_overlay) _overlay->setVisible(_looksPressed);
    if (!_shadow) return;
    const float strip = shadowStripHeight();
    setTopNodeY(_looksPressed ? 0 : strip);
    // Release shifts by the same strip the other way, which undoes the press.
    moveChildrenByY(_looksPressed ? -strip : strip);
}

}  // namespace zorvic
