/*
 * Turns the progress of the base slider into whole numbers between two bounds. A drag and
 * setCurrentValue both end in setProgressInner, which rounds the progress to a value, refuses it
 * or stores it, and then moves the ball, the label and the owner along. Since code takes the same
 * path as the finger, bounds and step hold for both, and a value set during a drag is ignored.
 */
#include "ui/widgets/player/setting_slider.h"

#include "base/text/convert.h"
#include "ui/toolkit.h"

namespace zorvic {

SettingSlider* SettingSlider::create(float lineThickness, float ballSize, int minValue, int maxValue, int step) {
    SettingSlider* slider = createInitialized<SettingSlider>();
    slider->initUI(lineThickness, ballSize, minValue, maxValue, step);
    return slider;
}

void SettingSlider::initUI(float lineThickness, float ballSize, int minValue, int maxValue, int step) {
    PlaybackSlider::initUI(lineThickness, ballSize);
    _minValue = minValue;
    // Bounds in the wrong order shrink to the single value minValue, and a step below 1 becomes 1,
    // which keeps the remainder in setProgressInner defined.
    _maxValue = std::max(minValue, maxValue);
    _step = std::max(step, 1);
    _minLabel = addNumber(_minValue, QVColor::getLightGreyBlue(), Anchor::Bottom);
    _maxLabel = addNumber(_maxValue, QVColor::getLightGreyBlue(), Anchor::Bottom);
    _valueLabel = addNumber(_currentValue, QVColor::getDarkGreyBlue(), Anchor::Top);
    // Fixes the height, which setWidth keeps; the width stays 0 until the owner sets it.
    setContentSize({0, std::max(lineThickness, ballSize) + _minLabel->getHeight() + _valueLabel->getHeight() + dp(60)});
    // Brings the initial 0 into the bounds: from 50 to 200 with a step of 10, the progress of
    // -0.33 is clamped to 0 and the value becomes 50.
    setCurrentValueInner(_currentValue);
}

Label* SettingSlider::addNumber(int number, Color color, Vec2 anchor) {
    return place(this, regularLabel(std::to_string(number), QVFontSize::getXS(), color), anchor, {});
}

void SettingSlider::setCurrentValue(int value) {
    if (value != _currentValue) setCurrentValueInner(value);
}

void SettingSlider::setCurrentValueInner(int value) {
    // Equal bounds would divide by zero. From 50 to 200, the value 80 gives 30 / 150 = 0.2, which
    // setProgressInner turns back into 80.
    if (_minValue != _maxValue) setProgress(static_cast<float>(value - _minValue) / (_maxValue - _minValue));
}

void SettingSlider::setWidth(float width) {
    setContentSize({width, getHeight()});
}

void SettingSlider::setProgressInner(float progress) {
    const int value = _minValue + Utils::getRoundedNumber((_maxValue - _minValue) * std::clamp(progress, 0.f, 1.f));
    // A refused value leaves the ball where it was. From 50 to 200 with a step of 10, a progress
    // of 0.32 means 98 and is refused, while 0.335 rounds to 100 and is taken.
    if (value % _step != 0 || value == _currentValue) return;
    _currentValue = value;
    PlaybackSlider::setProgressInner(progress);
    _valueLabel->setString(std::to_string(value));
    placeLabels();
    if (const auto callback = _value_callback) callback(value);
}

void SettingSlider::setContentSize(Size size) {
    PlaybackSlider::setContentSize(size);
    // The value label is made last, so once it exists the other two do as well.
    if (_valueLabel) placeLabels();
}

void SettingSlider::placeLabels() {
    const Rect ball = getBallBox();
    // The bounds stand where the ball's centre rests at either end: at 15 and 285 for a ball of 30
    // on a width of 300.
    _minLabel->setPosition(ball.size.width / 2, 0);
    _maxLabel->setPosition(getWidth() - ball.size.width / 2, 0);
    _valueLabel->setPosition(ball.center().x, getHeight());
}

}  // namespace zorvic
