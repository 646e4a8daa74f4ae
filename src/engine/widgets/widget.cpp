/*
 * Turns raw touches into a pressed state, touch events and taps. A touch counts once onTouchBegan
 * has accepted it and hold has marked the widget as held; moves, ends and cancels without that
 * mark are ignored. Letting go clears the held and pressed flags before the callback hears of it,
 * and a tap follows only a release inside.
 */
#include "engine/widgets/widget.h"

namespace zorvic {

Widget::Widget() {
    setAnchorPoint(Anchor::Center);
}

Widget* Widget::create() {
    return createInitialized<Widget>();
}

void Widget::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    // The listener is added once and stays; switching touch off later works through the flag that
    // its onBegan checks.
    if (enabled && !std::exchange(_listening, true)) addTouchListener(makeTouchListener());
}

TouchListener Widget::makeTouchListener() {
    return {.onBegan = [this](const Touch& touch) { return _touchEnabled && onTouchBegan(touch); },
            .onMoved = [this](const Touch& touch) { onTouchMoved(touch); },
            .onEnded = [this](const Touch& touch) { onTouchEnded(touch); },
            .onCancelled = [this](const Touch* touch) { onTouchCancelled(touch); },
            .swallows = [this] { return _swallows; }};
}

void Widget::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    // Disabling drops the pressed look but not the hold, so the release is still reported, as
    // Cancelled.
    _pressed = _pressed && enabled;
    onStateChanged();
}

void Widget::onTap(std::function<void()> callback) {
    _tapCallback = std::move(callback);
    setTouchEnabled(true);
}

template <class Test>
bool Widget::anyWidgetAbove(Test test) const {
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && test(*widget)) return true;
    }
    return false;
}

bool Widget::hitTest(Vec2 worldPoint) const {
    // A 100x50 widget with factor 2 gets a 200x100 box starting at (-50, -25), so its centre stays
    // put.
    const Size area = getContentSize() * _touchAreaFactor;
    const Rect box{getContentSize().center() - area.center(), area};
    return !box.isEmpty() && box.contains(convertToNodeSpace(worldPoint));
}

bool Widget::isReachableAt(Vec2 worldPoint) const {
    return _enabled && hitTest(worldPoint) && isShown() && isUnclippedAt(worldPoint) &&
           !anyWidgetAbove([](const Widget& above) { return !above._enabled; });
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!isReachableAt(touch.location)) return false;
    if (anyWidgetAbove([](const Widget& above) { return above.isShieldingChildren(); })) return false;
    hold(touch);
    return true;
}

void Widget::hold(const Touch& touch) {
    _held = true;
    _beganAt = touch.start;
    _movedTo = touch.location;
    setPressed(true);
    report(TouchEvent::Began);
}

void Widget::onTouchMoved(const Touch& touch) {
    if (!_held) return;
    _movedTo = touch.location;
    setPressed(isReachableAt(touch.location));
    if (_enabled && _touchEnabled) report(TouchEvent::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    if (!_held) return;
    // The touch callback may release the widget, and onTapped still has to run on it.
    const Ref<Widget> alive = this;
    _endedAt = touch.location;
    // Settled before letGo, whose callbacks may disable, move or hide the widget.
    const bool inside = _touchEnabled && isReachableAt(touch.location);
    letGo(inside ? TouchEvent::Ended : TouchEvent::Cancelled);
    if (inside) onTapped();
}

void Widget::onTouchCancelled(const Touch* touch) {
    if (!_held) return;
    // Without a touch to ask, the last known position stands in.
    _endedAt = touch ? touch->location : _movedTo;
    letGo(TouchEvent::Cancelled);
}

void Widget::onExit() {
    Node::onExit();
    setPressed(false);
}

void Widget::onTapped() {
    if (const auto callback = _tapCallback) callback();
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) onStateChanged();
}

void Widget::letGo(TouchEvent event) {
    _held = false;
    _pressed = false;
    onStateChanged();
    report(event);
}

void Widget::report(TouchEvent event) {
    // A copy, since the callback may replace itself.
    if (const auto callback = _touchCallback) callback(this, event);
}

}  // namespace zorvic
