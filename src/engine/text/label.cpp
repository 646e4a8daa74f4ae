/*
 * Keeps a text with its style and colours, and draws it through a TextPainter. Setters that can
 * move a glyph go through changeLayout, which drops the cached TextLayout, and layout() builds a
 * new one when a size, a caret or a drawing next needs it. Colours stay out of that cache and are
 * looked up letter by letter while drawing.
 */
#include "engine/text/label.h"

#include "engine/text/text_painter.h"

namespace zorvic {

Label::Label() {
    setAnchorPoint(Anchor::Center);
}

Label* Label::create(const std::string& text, const std::string& font, float fontSize, Size dimensions, TextAlign align,
                     VerticalAlign verticalAlign) {
    auto* label = createInitialized<Label>();
    label->setString(text);
    label->setFont(font);
    label->setFontSize(fontSize);
    label->setDimensions(dimensions);
    label->setAlignment(align);
    label->setVerticalAlignment(verticalAlign);
    return label;
}

// `field` has to be part of _text or _style, which are what layout() builds from. An equal value
// keeps the layout.
template <class T>
void Label::changeLayout(T& field, const T& value) {
    if (field == value) return;
    field = value;
    _layout.reset();
    setNeedsRedraw();
}

// The reference lasts until a setter changes the text or style.
const TextLayout& Label::layout() const {
    if (!_layout) _layout.emplace(_text, _style);
    return *_layout;
}

void Label::setString(const std::string& text) {
    // Looks go by index and would land on other letters of a new text. After changeLayout the two
    // texts would compare equal.
    if (text != _text) _letterLooks.clear();
    changeLayout(_text, text);
}

void Label::setFont(const std::string& font) {
    changeLayout(_style.font, font);
}

void Label::setFontSize(float size) {
    changeLayout(_style.fontSize, std::max(0.f, size));
}

void Label::setTextColor(Color color) {
    change(_textColor, color);
}

void Label::enableShadow(Color color, Vec2 offset) {
    change(_shadowColor, color);
    change(_shadowOffset, offset);
}

void Label::setDimensions(Size dimensions) {
    changeLayout(_style.dimensions, dimensions);
}

void Label::setMaxLineWidth(float width) {
    changeLayout(_style.maxLineWidth, width);
}

void Label::setAlignment(TextAlign align) {
    changeLayout(_style.align, align);
}

void Label::setVerticalAlignment(VerticalAlign align) {
    changeLayout(_style.verticalAlign, align);
}

void Label::setBreakAnywhere(bool anywhere) {
    changeLayout(_style.breaksAnywhere, anywhere);
}

void Label::setLineHeight(float height) {
    changeLayout(_style.lineHeight, height);
}

void Label::setLetterColor(int index, Color color) {
    change(_letterLooks[index].color, std::optional(color));
}

void Label::setLetterOpacity(int index, int opacity) {
    change(_letterLooks[index].opacity, std::clamp(opacity, 0, 255));
}

Color Label::getLetterColor(int index) const {
    const auto look = _letterLooks.find(index);
    if (look == _letterLooks.end()) return _textColor;
    // A letter given just an opacity still follows the text colour.
    return look->second.color.value_or(_textColor) * Color::White.withAlpha(look->second.opacity);
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    // Glyphs and shadow may reach outside the content box: size 20 and offset (3, 4) add 25 on
    // each side.
    const Rect reach = Rect({}, getContentSize()).grown(_style.fontSize + _shadowOffset.length());
    if (_text.empty() || !renderer.isVisible(toWorld.apply(reach))) return;
    const Color tint = getDisplayedColor();
    TextPainter painter(renderer, toWorld, _style.fontSize);
    if (_shadowColor.a > 0) {
        painter.draw(layout(), _shadowOffset, [&](int index) {
            // The shadow takes only the letter's alpha, so it fades along with it.
            return _shadowColor * Color::White.withAlpha((getLetterColor(index) * tint).a);
        });
    }
    painter.draw(layout(), {}, [&](int index) { return getLetterColor(index) * tint; });
}

}  // namespace zorvic
