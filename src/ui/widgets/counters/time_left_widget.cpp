/*
 * Lays out three counters with separators and captions, then drives them from the clock. init
 * shows the starting values at once; after a short delay runTimer notes the start time and begins
 * a tick each second. Each tick works out the remaining time afresh and passes on only the values
 * that changed. At zero the ticking stops and the callback runs.
 */
#include "ui/widgets/counters/time_left_widget.h"

#include "base/text/dates.h"
#include "core/config/time_manager.h"
#include "ui/toolkit.h"
#include "ui/widgets/counters/count_widget.h"

namespace zorvic {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kTickSeconds = 1;

std::array<int, 3> splitTime(int64_t seconds) {
    std::array<int, 3> parts{};
    ZorvicStringUtils::convertSeconds(parts[0], parts[1], parts[2], static_cast<int>(seconds));
    return parts;
}

}  // namespace

TimeLeftWidget* TimeLeftWidget::create(float height, int64_t secondsLeft, const std::string& background,
                                       Color digitColor, Color textColor) {
    return createInitialized<TimeLeftWidget>(height, secondsLeft, background, digitColor, textColor);
}

bool TimeLeftWidget::init(float height, int64_t secondsLeft, const std::string& background, Color digitColor,
                          Color textColor) {
    _duration = std::max<int64_t>(secondsLeft, 0);
    // The width starts at zero and grows with each append.
    setContentSize({0, height});
    const std::array values = splitTime(_duration);
    const std::array captions{tr("hours"), tr("minutes"), tr("seconds")};
    for (size_t i = 0; i < _units.size(); ++i) {
        if (i > 0) append(regularLabel(" : ", plainDp(35), textColor));
        CountWidget* counter = CountWidget::create(height, values[i], background, digitColor);
        counter->_clipping = false;
        append(counter);
        // Placed directly and not through append, so a caption doesn't widen the row.
        place(this, regularLabel(captions[i], plainDp(25), textColor), Anchor::Top,
              {counter->getBoundingBox().center().x, 0});
        _units[i] = {counter, values[i]};
    }
    runAction(act::after(kStartDelay, [this] { runTimer(); }));
    return true;
}

void TimeLeftWidget::append(Node* node) {
    // Puts the node at the current right edge, then moves that edge to the node's right side. The
    // order of calls is therefore the order from left to right.
    place(this, node, Anchor::Left, getContentSize().at(Anchor::Right));
    setContentSize({rightOf(node), getHeight()});
}

void TimeLeftWidget::runTimer() {
    for (const Unit& unit : _units) unit.counter->_clipping = true;
    // Read after the delay, so the delay doesn't shorten the countdown.
    _startTime = TimeManager::getInstance()->getCurrentTime();
    runAction(act::repeatForever(act::after(kTickSeconds, [this] { updateWidgets(); })));
}

void TimeLeftWidget::updateWidgets() {
    // Taken from the clock and not from a count of ticks, so late ticks add no error: with a start
    // of 100 and a duration of 10, the time 103 leaves 7.
    const int64_t left = std::max<int64_t>(_startTime + _duration - TimeManager::getInstance()->getCurrentTime(), 0);
    const std::array values = splitTime(left);
    for (size_t i = 0; i < _units.size(); ++i) {
        // Stores the new value and compares the old one in one step.
        if (std::exchange(_units[i].shown, values[i]) != values[i]) _units[i].counter->updateValue(values[i], false);
    }
    if (left > 0) return;
    stopAllActions();
    // The callback is moved to a local first, so it can't run twice and outlives the member if it
    // removes this widget.
    if (const auto callback = std::exchange(_callback, {})) callback();
}

}  // namespace zorvic
