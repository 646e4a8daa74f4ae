#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/widgets/widget.h"

namespace zorvic {

// Segments of which the one tapped last stands out and takes no further taps. It owns them as children. UI thread.
class SegmentedControl : public Widget {
public:
    enum class PositionType { Horizontal, ByOwner };
    using Segment = std::pair<Widget*, std::function<void()>>;

    static SegmentedControl* create(PositionType type, std::vector<Segment> segments);
    bool init(PositionType type, std::vector<Segment> segments);

    // Lines the segments up by their tops and takes their size.
    void updateContent();
    // As a tap on that segment does.
    void select(size_t index);

private:
    using Widget::init;

    PositionType _type = PositionType::Horizontal;
    std::vector<std::pair<Ref<Widget>, std::function<void()>>> _segments;
};

}  // namespace zorvic
