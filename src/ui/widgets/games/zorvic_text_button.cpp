/*
 * Wraps a jigsaw shape around a caption and turns touches into colours. Changes of text, font size
 * or height go through updateContent, which measures the caption again and refits the shape. A
 * press shows the selected colour; on release _answer_callback decides between returning to the
 * normal colour and blinking the error colour.
 */
#include "ui/widgets/games/zorvic_text_button.h"

#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr int kWrongActionTag = 98711;
constexpr int kHintActionTag = 38139;
constexpr float kTintSeconds = 0.25f;

// Design points.
constexpr float kMinWidth = 80;
constexpr float kVerticalMargin = 8;

}  // namespace

ZorvicTextButton* ZorvicTextButton::create() {
    return createInitialized<ZorvicTextButton>();
}

bool ZorvicTextButton::init() {
    _caption = boldLabel("", QVFontSize::getXL());
    addChild(_caption);
    _selectedColor = QVColor::getTurtleGreen();
    _errorColor = QVColor::getRustyRed();
    setZorvicColor(QVColor::getLightSkyBlueTwo());
    updateContent();

    setTouchEnabled(true);
    setTouchCallback([this](Widget*, TouchEvent event) { touchEvent(event); });
    return true;
}

void ZorvicTextButton::setText(const std::string& text) {
    _caption->setString(text);
    updateContent();
}

const std::string& ZorvicTextButton::getText() const {
    return _caption->getString();
}

void ZorvicTextButton::setHeight(float height) {
    _fixedHeight = height;
    updateContent();
}

void ZorvicTextButton::setFontSize(float size) {
    _caption->setFontSize(size);
    updateContent();
}

float ZorvicTextButton::getFontSize() const {
    return _caption->getFontSize();
}

void ZorvicTextButton::setZorvicColor(Color color) {
    _normalColor = color;
    _shape.setColor(color);
}

void ZorvicTextButton::updateContent() {
    // With no fixed height, a caption 30 points high gives a piece of 46, with 8 above and 8
    // below.
    const float height = _fixedHeight > 0 ? _fixedHeight : _caption->getHeight() + 2 * dp(kVerticalMargin);
    // The caption gets the room between the two ends plus one indent. If ends of 40, a caption of
    // 20 and an indent of 10 make 70, the minimum raises it to 80.
    const Size size{std::max(_shape.endsWidth(height) + _caption->getWidth() + indent(), dp(kMinWidth)), height};
    setContentSize(size);
    _shape.fit(size);
    _caption->setPosition(size.center());
}

void ZorvicTextButton::touchEvent(TouchEvent event) {
    if (event == TouchEvent::Began) _shape.setColor(_selectedColor);
    if (event == TouchEvent::Cancelled) _shape.setColor(_normalColor);
    if (event == TouchEvent::Ended) {
        // Runs from a copy, so that replacing the member during the call leaves the running
        // function intact.
        const auto isRight = _answer_callback;
        isRight() ? _shape.setColor(_normalColor) : runWrongAnimation();
    }
}

void ZorvicTextButton::runWrongAnimation() {
    // The blink ends on the normal colour, which also clears the selected colour left by the
    // press.
    blink(_errorColor, 1, kWrongActionTag);
}

void ZorvicTextButton::runShowHint() {
    blink(_selectedColor, 2, kHintActionTag);
}

void ZorvicTextButton::blink(Color color, int times, int tag) {
    // One round takes half a second, so a wrong answer blinks for 0.5 seconds and a hint, with two
    // rounds, for one second.
    const Action once = act::sequence({act::tintTo(kTintSeconds, color), act::tintTo(kTintSeconds, _normalColor)});
    for (Sprite* part : _shape.parts()) {
        // Replaces an unfinished blink of the same kind, so that repeated calls do not pile up.
        part->stopActionByTag(tag);
        part->runAction(act::repeat(once, times).tagged(tag));
    }
}

}  // namespace zorvic
