#pragma once

#include <functional>
#include <string>

#include "engine/widgets/layout.h"

namespace zorvic {

class CirclePercentNode;

// The row of a category in a catalogue: title and subtitle, then progress, a count and an arrow. UI thread.
class CategoryPreview : public Layout {
public:
    static CategoryPreview* create(float width, const std::string& subtitle, const std::string& title, int count);
    virtual bool init(float width, const std::string& subtitle, const std::string& title, int count);

    // Hidden below 1.
    void setProgress(int percent);
    // The row itself has only a bottom line.
    void addTopLine();

    std::function<void()> pressed_callback = [] {};

protected:
    using Layout::init;

    CirclePercentNode* _progress_circle = nullptr;
};

}  // namespace zorvic
