#pragma once

#include <array>

#include "engine/widgets/widget.h"

namespace zorvic {

class CountWidget;

// Counts down hours, minutes and seconds by the service's clock. The captions hang below its box. UI thread.
class TimeLeftWidget : public Widget {
public:
    // `background` is the picture behind each digit.
    static TimeLeftWidget* create(float height, int64_t secondsLeft, const std::string& background, Color digitColor,
                                  Color textColor);
    using Widget::init;
    bool init(float height, int64_t secondsLeft, const std::string& background, Color digitColor, Color textColor);

    // Called once, at zero.
    void setCallback(std::function<void()> callback) { _callback = std::move(callback); }

private:
    struct Unit {
        CountWidget* counter = nullptr;
        int shown = 0;
    };

    void append(Node* node);
    void runTimer();
    void updateWidgets();

    // Hours, minutes, seconds.
    std::array<Unit, 3> _units;
    std::function<void()> _callback;
    int64_t _duration = 0;
    int64_t _startTime = 0;
};

}  // namespace zorvic
