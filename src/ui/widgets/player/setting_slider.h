#pragma once

#include "ui/widgets/player/playback_slider.h"

namespace zorvic {

class Label;

// A slider of whole numbers, with its bounds under the ends of the line and the value above the ball. UI thread.
class SettingSlider : public PlaybackSlider {
public:
    // Only multiples of `step` are taken.
    static SettingSlider* create(float lineThickness, float ballSize, int minValue, int maxValue, int step);

    void setCurrentValue(int value);
    void setCurrentValueInner(int value);
    int getCurrentValue() const { return _currentValue; }
    void setWidth(float width);

    void setProgressInner(float progress) override;
    void setContentSize(Size size) override;

    // Gets every new value, also one set by code.
    std::function<void(int)> _value_callback = [](int) {};

private:
    void initUI(float lineThickness, float ballSize, int minValue, int maxValue, int step);
    Label* addNumber(int number, Color color, Vec2 anchor);
    void placeLabels();

    int _minValue = 0;
    int _maxValue = 1;
    int _step = 1;
    int _currentValue = 0;
    Label* _minLabel = nullptr;
    Label* _maxLabel = nullptr;
    Label* _valueLabel = nullptr;
};

}  // namespace zorvic
