#pragma once

#include "engine/widgets/widget.h"

namespace zorvic {

// A box that a tap ticks and unticks, of its background's size; touch is on.
class CheckBox : public Widget {
public:
    // The mark is drawn over the background while selected.
    static CheckBox* create(const std::string& background, const std::string& mark);

    // Raises no event.
    void setSelected(bool selected);
    bool isSelected() const;
    void onChange(std::function<void(bool selected)> callback);
    // How much it grows while held; 0 switches that off.
    void setZoomScale(float zoom);
};

}  // namespace zorvic
