// How fingers and the mouse wheel move a scroll view.

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"

namespace zorvic {
namespace {

// In lengths of the screen's shorter side, and those a second, so that the feel is the same at any resolution.
constexpr float kSlop = 0.02f;
// At this speed or below a release counts as no fling; on a shorter side of 1000 pixels that is
// 150 pixels a second.
constexpr float kSlowestFling = 0.15f;
constexpr float kFastestFling = 16;
// Above this speed a touch only stops the list; it does not tap what happens to pass under it.
constexpr float kCatchingSpeed = 0.3f;

// Per second, the rate at which the distance still to go decays: a frame of 1/60 second covers
// about 34 percent of it.
constexpr float kWheelRate = 25;
constexpr float kWheelPauseSeconds = 0.3f;
// In view lengths: enough to ask a list for more, and no more than that.
constexpr float kWheelPull = 0.25f;

float screenLength() {
    return std::min(Stage::visibleSize().width, Stage::visibleSize().height);
}

Vec2 flingVelocity(Vec2 velocity) {
    const float speed = velocity.length();
    // This also catches a speed of 0, which would otherwise be a divisor below.
    if (speed <= kSlowestFling * screenLength()) return {};
    // Scales both components alike, so the direction stays. With a shorter side of 1000, a speed
    // of 20000 is multiplied by 0.8 to give 16000.
    return velocity * std::min(1.f, kFastestFling * screenLength() / speed);
}

bool givesWay(const Node* node) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    return widget && widget->isPropagatingTouchEvents();
}

// The search begins with the node itself, so callers looking for an enclosing view pass the
// parent. Views that are disabled or have touch off are passed over.
ScrollView* scrollViewFrom(Node* node) {
    for (; node; node = node->getParent()) {
        auto* view = dynamic_cast<ScrollView*>(node);
        if (view && view->isTouchEnabled() && view->isEnabled()) return view;
    }
    return nullptr;
}

float wheelStep(const ScrollAxis& axis, float position, float delta) {
    const float limit = kWheelPull * axis.viewLength;
    // The current position widens the bounds, so a container already further out is not yanked
    // back. In a view of 400 the pull ends at 100, but one that stands at 130 may stay there.
    return std::clamp(axis.drag(position, delta), std::min(axis.lowest - limit, position), std::max(limit, position));
}

}  // namespace

TouchListener ScrollView::makeTouchListener() {
    TouchListener listener = Layout::makeTouchListener();
    // `_claimed` is set only on the dispatcher's way in; a direct call of onTouchBegan does not
    // set it.
    listener.onBegan = [this](const Touch& touch) { return _claimed = isTouchEnabled() && onTouchBegan(touch); };
    listener.onBeganOnDescendant = [this](const Touch& touch, Node* holder) {
        if (!isTouchEnabled() || !isEnabled() || !givesWay(holder)) return false;
        // Raised for the length of this call only. It lets onTouchBegan skip the reach test and
        // Layout's own handling, so the view follows the touch without being held until a drag
        // starts.
        _beganOnChild = true;
        _claimed = onTouchBegan(touch);
        _beganOnChild = false;
        return _claimed;
    };
    return listener;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!_beganOnChild && !isReachableAt(touch.location)) return false;
    putFingerDown(touch);
    if (_beganOnChild || Layout::onTouchBegan(touch)) return true;
    // Layout declined, but the finger has already stopped any motion. Lifting it lets a container
    // past an end spring back.
    liftFinger(false);
    return false;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // A move with no touch before it, or with another start point, counts as a new finger, which
    // is what lets callers skip onTouchBegan.
    if (!_finger || _finger->start != touch.start) putFingerDown(touch);
    // A screen that feeds a view by hand repeats what the dispatcher has delivered.
    const std::optional<Touch> last = std::exchange(_finger->lastMove, touch);
    // Without this, a move of 10 pixels delivered twice would drag the container by 20.
    if (last && last->previous == touch.previous && last->location == touch.location) return;

    _finger->velocity.add(_time, touch.location);
    if (!_finger->dragging && shouldStartDrag(touch)) startDrag(touch);
    // The move that crosses the slop drags by its own delta only; the way covered before it is not
    // made up.
    if (isDragging() && isEnabled()) drag(toLocalVector(touch.delta()));
    Layout::onTouchMoved(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    liftFinger(true);
    Layout::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(const Touch* touch) {
    liftFinger(false);
    Layout::onTouchCancelled(touch);
}

void ScrollView::onTapped() {
    // `_dragged` is separate from the finger because liftFinger empties `_finger` before Layout
    // hears of the end. It lasts until the next finger goes down.
    if (!_dragged) Layout::onTapped();
}

bool ScrollView::isShieldingChildren() const {
    const Vec2 position = getInnerContainerPosition();
    // Only a glide within the range shields the children; timed scrolls, the wheel and a spring
    // back from past an end do not.
    return isTouchEnabled() && _glideVelocity && _glideVelocity->length() > kCatchingSpeed * screenLength() &&
           position == clamped(position);
}

void ScrollView::onExit() {
    Layout::onExit();
    liftFinger(false);
}

void ScrollView::update(float seconds) {
    _time += seconds;
    // Whoever fed the touch by hand may have given its end to another view.
    if (_finger && _finger->real && !TouchDispatcher::isFingerDown()) liftFinger(true);

    // One motion at most is stepped per frame. The glide that a paused wheel leaves behind starts
    // in the next one.
    if (_timedScroll) {
        stepTimedScroll(seconds);
    } else if (_wheel) {
        stepWheel(seconds);
    } else if (_glideVelocity) {
        stepGlide(seconds);
    }
}

Vec2 ScrollView::alongAxes(Vec2 vector) const {
    const bool both = _direction == Direction::Both;
    return {both || _direction == Direction::Horizontal ? vector.x : 0,
            both || _direction == Direction::Vertical ? vector.y : 0};
}

Vec2 ScrollView::toLocalVector(Vec2 worldVector) const {
    Affine toWorld = getTransformToWorld();
    // A movement has no place, so the translation is dropped. Under a scale of 2, a world movement
    // of 20 is 10 here.
    toWorld.tx = toWorld.ty = 0;
    return toWorld.inverse().apply(worldVector);
}

bool ScrollView::follows(Vec2 movement) const {
    const Vec2 local = toLocalVector(movement);
    // The part along the scroll direction must be the longer one: a vertical view follows (3, 4)
    // but not (4, 3), nor an exact diagonal. Direction None follows nothing.
    return alongAxes(local).length() > (local - alongAxes(local)).length();
}

bool ScrollView::hasRoomFor(Vec2 movement) const {
    // Measured from within the range, so the rubber band does not count as room. At the bottom, y
    // = 0, a movement of 5 up has none and 5 down has.
    const Vec2 position = clamped(getInnerContainerPosition());
    return clamped(position + alongAxes(toLocalVector(movement))) != position;
}

ScrollView* ScrollView::outerViewFollowing(Vec2 movement) const {
    ScrollView* outer = scrollViewFrom(getParent());
    while (outer && !(outer->follows(movement) && outer->hasRoomFor(movement))) {
        outer = scrollViewFrom(outer->getParent());
    }
    return outer;
}

void ScrollView::putFingerDown(const Touch& touch) {
    stopAutoScroll();
    _dragged = false;
    _finger = Finger{.start = touch.start, .real = TouchDispatcher::isFingerDown()};
    _finger->velocity.add(_time, touch.location);
}

bool ScrollView::shouldStartDrag(const Touch& touch) const {
    const Vec2 movement = touch.location - touch.start;
    if (!isEnabled() || movement.length() <= kSlop * screenLength() || !follows(movement)) return false;
    // A view fed by hand drags regardless of room. A claimed one at its end leaves the drag to an
    // outer view that can move and also claimed the touch; if there is none, it drags itself and
    // may stretch past the end.
    if (!_claimed || hasRoomFor(movement)) return true;
    const ScrollView* outer = outerViewFollowing(movement);
    return !outer || !outer->_claimed;
}

void ScrollView::startDrag(const Touch& touch) {
    _finger->dragging = _dragged = true;
    // The predicate picks who loses the touch: nested scroll views in either direction if this one
    // is claimed, and otherwise only descendants that give way.
    TouchDispatcher::takeTouchFrom([this](const Node* other) {
        if (other == this) return false;
        // Views that are fed by hand share the finger as their screen sees fit.
        if (dynamic_cast<const ScrollView*>(other)) return _claimed && (contains(other) || other->contains(this));
        return contains(other) && givesWay(other);
    });
    // A touch that began on a child never passed through Layout::onTouchBegan, so the view is not
    // held yet.
    if (_claimed && !isHeld()) hold(touch);
}

void ScrollView::drag(Vec2 delta) {
    stopAutoScroll();
    const Vec2 step = alongAxes(delta);
    const Vec2 position = getInnerContainerPosition();
    moveContainer({xAxis().drag(position.x, step.x), yAxis().drag(position.y, step.y)});
}

void ScrollView::liftFinger(bool mayFling) {
    _claimed = false;
    // The finger is taken out first, so a second call finds none and returns. A scroll started
    // while the finger was down is left running.
    const std::optional<Finger> finger = std::exchange(_finger, std::nullopt);
    if (!finger || isAutoScrolling()) return;

    const Vec2 position = getInnerContainerPosition();
    const bool pulled = position != clamped(position);
    if (!finger->dragging && !pulled) return;
    const bool flings = mayFling && _hasInertia && isEnabled() && finger->dragging && !pulled;
    // A velocity of 0 still starts a glide: past an end it springs back, and within the range the
    // next update ends it with ScrollingEnded.
    _glideVelocity = flings ? toLocalVector(flingVelocity(finger->velocity.velocityAt(_time))) : Vec2();
    _glideVelocity = alongAxes(*_glideVelocity);
}

ScrollView* ScrollView::viewUnder(Vec2 worldPoint) {
    for (const Ref<Node>& node : TouchDispatcher::listeningNodes()) {
        // A node that always swallows blocks the wheel for whatever comes after it in the list.
        if (TouchDispatcher::alwaysSwallows(node)) return nullptr;
        auto* widget = dynamic_cast<Widget*>(node.get());
        if (!widget || !widget->isTouchEnabled() || !widget->isReachableAt(worldPoint)) continue;
        // The first swallowing widget or scroll view at the point decides, and the search goes up
        // from there. A wheel over a button thus moves the list around it.
        if (widget->isSwallowingTouches() || dynamic_cast<ScrollView*>(widget)) return scrollViewFrom(widget);
    }
    return nullptr;
}

bool ScrollView::scrollWheel(Vec2 worldPoint, Vec2 delta) {
    ScrollView* view = viewUnder(worldPoint);
    if (!view || TouchDispatcher::isFingerDown()) return false;
    if (!view->follows(delta) || !view->hasRoomFor(delta)) {
        // Without an outer view that can move, the one under the pointer keeps the wheel and can
        // be pulled past its end.
        if (ScrollView* outer = view->outerViewFollowing(delta)) view = outer;
    }
    while (!view->follows(delta) && scrollViewFrom(view->getParent())) view = scrollViewFrom(view->getParent());
    // Most wheels turn one way only, and a lone strip should follow them too.
    if (view->_direction == Direction::Horizontal && !view->follows(delta)) delta = {-delta.y, 0};

    // Read before stopAutoScroll clears it, so quick turns add up: 30 left plus 40 new makes 70.
    // The new Wheel also starts its idle time at 0.
    const Vec2 distanceLeft = view->_wheel ? view->_wheel->distanceLeft : Vec2();
    view->stopAutoScroll();
    view->_wheel = {worldPoint, distanceLeft + view->alongAxes(view->toLocalVector(delta))};
    return true;
}

void ScrollView::stepWheel(float seconds) {
    _wheel->idleSeconds += seconds;
    const Wheel wheel = *_wheel;
    const bool paused = wheel.idleSeconds >= kWheelPauseSeconds;
    // The exponential makes the motion independent of the frame rate: two frames of 1/60 second
    // leave as much as one of 1/30. On a pause the whole rest goes at once.
    const Vec2 step = wheel.distanceLeft * (paused ? 1 : 1 - std::exp(-kWheelRate * seconds));
    _wheel->distanceLeft -= step;
    if (paused) {
        _wheel.reset();
        // Hands over to a glide at rest, which returns an overshoot or just raises ScrollingEnded.
        // It is set before the move, so that a callback which starts a scroll replaces it.
        _glideVelocity = Vec2();
    }
    const Vec2 position = getInnerContainerPosition();
    moveContainer({wheelStep(xAxis(), position.x, step.x), wheelStep(yAxis(), position.y, step.y)});
    if (paused) onTouchEnded({wheel.pointer, wheel.pointer, wheel.pointer});
}

}  // namespace zorvic
