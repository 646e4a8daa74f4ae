/*
 * Turns a drag along a bar into a whole number, shown by the length of the fill and the place of
 * the handle. Touches on the handle reach slide(), which works out a value from the finger's
 * position and passes a change to setCurrentValue() before it tells the owner. setValue() ends
 * there too, so the picture keeps in step with the stored value.
 */
#include "ui/widgets/basic/zorvic_english_slider.h"

#include "ui/layout/pictures.h"
#include "ui/layout/placing.h"
#include "ui/widgets/factory/buttons.h"

namespace zorvic {
namespace {

constexpr const char* kHandleName = "sliderImage";
// The handle is small for a finger.
constexpr float kHandleTouchFactor = 1.8f;

}  // namespace

ZorvicEnglishSlider* ZorvicEnglishSlider::create(float width, const std::string& backgroundImage,
                                                 const std::string& foregroundImage, const std::string& rollerImage,
                                                 int maxValue) {
    return createInitialized<ZorvicEnglishSlider>(width, backgroundImage, foregroundImage, rollerImage, maxValue);
}

bool ZorvicEnglishSlider::init(float width, const std::string& backgroundImage, const std::string& foregroundImage,
                               const std::string& rollerImage, int maxValue) {
    _bar = NinePatch::create(backgroundImage);
    _fill = NinePatch::create(foregroundImage);
    if (!_bar || !_fill) return false;
    // A negative maximum becomes 0, which leaves 0 as the single value.
    _maxValue = std::max(maxValue, 0);

    const Size size{width, _bar->getHeight()};
    setContentSize(size);
    _bar->setContentSize(size);
    _fill->setContentSize(size);
    pin(this, _bar, Anchor::BottomLeft);
    // The fill keeps its full width inside this clip, so a lower value cuts its picture instead of
    // squeezing it.
    _clip = pin(_bar, Layout::create(size), Anchor::BottomLeft);
    _clip->setClippingEnabled(true);
    pin(_clip, _fill, Anchor::BottomLeft);

    const float side = 2 * size.height;
    _roller = pin(this, named("roller", CustomWidgets::createAlphaButton({side, side})));
    _roller->setTouchAreaFactor(kHandleTouchFactor);
    _roller->setPropagateTouchEvents(false);
    _roller->setTouchCallback(guarded(this, [this](Widget* sender, TouchEvent event) { slide(sender, event); }));
    pin(_roller, named(kHandleName, picture(rollerImage, side)));

    // Needs the clip and the handle made above. The division drops the remainder: a maximum of 5
    // starts at 2.
    setCurrentValue(_maxValue / 2);
    return true;
}

void ZorvicEnglishSlider::setValue(int value) {
    if (value >= 0 && value <= _maxValue) setCurrentValue(value);
}

// Doesn't check the range itself. In a bar 300 wide with a maximum of 4, the value 3 fills 225. A
// maximum of 0 fills nothing, which avoids a division by zero.
void ZorvicEnglishSlider::setCurrentValue(int value) {
    _value = value;
    const float filled = _maxValue > 0 ? _bar->getWidth() * value / _maxValue : 0;
    _clip->setContentSize({filled, _bar->getHeight()});
    _roller->setPositionX(filled);
}

void ZorvicEnglishSlider::setSliderBackgroundColor(Color color) {
    _bar->setColor(color);
}
void ZorvicEnglishSlider::setSliderForegroundColor(Color color) {
    _fill->setColor(color);
}

void ZorvicEnglishSlider::setSliderRollerColor(Color color) {
    if (Node* handle = _roller->getChildByName(kHandleName)) handle->setColor(color);
}

void ZorvicEnglishSlider::slide(Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Moved && getWidth() > 0) {
        const float x = convertToNodeSpace(_roller->getTouchMovePosition()).x;
        // Each value owns an equal part of the bar: with a width of 300 and a maximum of 4 a part
        // is 60 wide, so x = 130 gives 2. At x = 300 the result is 5, which the check below drops.
        const float value = std::trunc(x / (getWidth() / (_maxValue + 1)));
        if (value >= 0 && value <= _maxValue && value != _value) {
            setCurrentValue(static_cast<int>(value));
            if (const auto callback = slide_callback) callback(_value);
        }
    }
    if (const auto listener = slider_touch_listener) listener(sender, event);
}

}  // namespace zorvic
