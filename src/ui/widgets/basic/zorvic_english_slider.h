#pragma once

#include <functional>
#include <string>

#include "engine/render/nine_patch.h"
#include "engine/widgets/layout.h"

namespace zorvic {

// Picks a whole number from 0 to a maximum with a handle dragged along a bar, starting half way. It is as high as the
// bar's picture. UI thread.
class ZorvicEnglishSlider : public Layout {
public:
    static ZorvicEnglishSlider* create(float width, const std::string& backgroundImage,
                                       const std::string& foregroundImage, const std::string& rollerImage,
                                       int maxValue);
    bool init(float width, const std::string& backgroundImage, const std::string& foregroundImage,
              const std::string& rollerImage, int maxValue);

    // Neither calls back. setValue ignores a value out of range.
    void setValue(int value);
    void setCurrentValue(int value);
    int getValue() const { return _value; }

    void setSliderBackgroundColor(Color color);
    void setSliderForegroundColor(Color color);
    void setSliderRollerColor(Color color);

    std::function<void(int)> slide_callback;
    // Hears every event of the handle, after slide_callback.
    TouchCallback slider_touch_listener;

private:
    using Layout::init;
    void slide(Widget* sender, TouchEvent event);

    NinePatch* _bar = nullptr;
    Layout* _clip = nullptr;
    NinePatch* _fill = nullptr;
    Widget* _roller = nullptr;
    int _maxValue = 0;
    int _value = 0;
};

}  // namespace zorvic
