/*
 * Wires each segment's tap to select, which restyles all segments and then runs the chosen one's
 * callback. A segment is known by its index in _segments, and none is chosen until the first
 * select.
 */
#include "ui/widgets/basic/segmented_control.h"

#include "ui/layout/node_utils.h"

namespace zorvic {
namespace {

constexpr int kChosenOpacity = 255;
constexpr int kIdleOpacity = 100;

void showChosen(Widget* segment, bool chosen) {
    segment->setTouchEnabled(!chosen);
    Utils::setOpacityRecursive(segment, chosen ? kChosenOpacity : kIdleOpacity);
}

}  // namespace

SegmentedControl* SegmentedControl::create(PositionType type, std::vector<Segment> segments) {
    return createInitialized<SegmentedControl>(type, std::move(segments));
}

bool SegmentedControl::init(PositionType type, std::vector<Segment> segments) {
    _type = type;
    for (auto& [segment, callback] : segments) {
        addChild(segment);
        // The index is taken before the segment is appended, so it is the place the segment is
        // about to get.
        segment->onTap(guarded(this, [this, index = _segments.size()] { select(index); }));
        showChosen(segment, false);
        _segments.emplace_back(segment, std::move(callback));
    }
    updateContent();
    return true;
}

void SegmentedControl::updateContent() {
    if (_type != PositionType::Horizontal) return;
    Size size;
    for (const auto& [segment, callback] : _segments) size.height = std::max(size.height, segment->getHeight());
    for (const auto& [segment, callback] : _segments) {
        // Puts the tops level: beside a segment 60 high, one of 40 has its lower edge at 20.
        const Vec2 corner{size.width, size.height - segment->getHeight()};
        segment->setPosition(corner + segment->getContentSize().at(segment->getAnchorPoint()));
        size.width += segment->getWidth();
    }
    setContentSize(size);
}

void SegmentedControl::select(size_t index) {
    if (index >= _segments.size()) return;
    for (size_t each = 0; each < _segments.size(); ++each) showChosen(_segments[each].first, each == index);
    // Runs a copy, and last, so the callback may outlive the control's own one.
    if (const auto callback = _segments[index].second) callback();
}

}  // namespace zorvic
