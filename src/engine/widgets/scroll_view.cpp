// The container, and its moves from code. Fingers and the wheel are in scroll_view_input.cpp.

#include "engine/widgets/scroll_view.h"

namespace zorvic {
namespace {

constexpr float kWholePercent = 100;

// A quartic that starts fast and ends slow: at half the time, 1 - 0.5^4 = 0.9375 of the way is
// done.
float easeOut(float share) {
    return 1 - std::pow(1 - share, 4.f);
}

// Where the container goes when its range changes: as far from the same end, and no further out than it was.
float keptPosition(float position, const ScrollAxis& before, const ScrollAxis& after, bool fromLowest) {
    // In a view 100 high, a container growing from 300 to 400 lowers `lowest` from -200 to -300. A
    // position of -150 lay 50 above the old lowest, so it becomes -250.
    const float kept = fromLowest ? after.lowest + (position - before.lowest) : position;
    const float pulled = before.overshoot(position);
    // The old overshoot bounds the new one. With none before, both bounds are 0 and the result
    // lies in range; with a pull of 30, anything from 0 to 30 survives.
    return after.clamp(kept) + std::clamp(after.overshoot(kept), std::min(pulled, 0.f), std::max(pulled, 0.f));
}

}  // namespace

// Tells its view of every move, also of those that actions make.
class ScrollView::Container : public Layout {
public:
    using Layout::setPosition;
    void setPosition(Vec2 position) override {
        // Setting the same position again raises no event, so callbacks hear of real changes only.
        if (position == getPosition()) return;
        Layout::setPosition(position);
        if (auto* view = dynamic_cast<ScrollView*>(getParent())) view->raise(Event::ContainerMoved);
    }
};

ScrollView::ScrollView() : _container(autorelease(new Container)) {
    _container->setCascadeOpacityEnabled(true);
    _container->setCascadeColorEnabled(true);
    // The qualified call matters: this class's own addChild would put the container into itself.
    Layout::addChild(_container, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
    scheduleUpdate();
}

ScrollView* ScrollView::create() {
    return createInitialized<ScrollView>();
}

void ScrollView::addChild(Node* child, int zOrder) {
    _container->addChild(child, zOrder);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The container must stay, since sizes, positions and children are all reached through
    // `_container`.
    if (!child || child == _container) return;
    // Fixed children hang on the view itself; any other node is passed on to the container.
    if (child->getParent() == this) {
        Layout::removeChild(child, cleanup);
    } else {
        _container->removeChild(child, cleanup);
    }
}

const Node::Children& ScrollView::getChildren() const {
    return _container->getChildren();
}

void ScrollView::addFixedChild(Node* child, int zOrder) {
    Layout::addChild(child, zOrder);
}

void ScrollView::setInnerContainerSize(Size size) {
    resize(getContentSize(), size);
}

Size ScrollView::getInnerContainerSize() const {
    return _container->getContentSize();
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    _container->setPosition(position);
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return _container->getPosition();
}

void ScrollView::setContentSize(Size size) {
    resize(size, getInnerContainerSize());
}

// Both size setters end here. The old axes must be read before either size changes, because they
// are worked out from the current sizes.
void ScrollView::resize(Size view, Size container) {
    const ScrollAxis oldX = xAxis();
    const ScrollAxis oldY = yAxis();
    Layout::setContentSize(view);
    // Keeping the container at least as large as the view keeps `lowest` at 0 or below on both
    // axes.
    _container->setContentSize({std::max(container.width, view.width), std::max(container.height, view.height)});
    if (_timedScroll) {
        // A running scroll keeps its distance from the top edge, which moves with `lowest`. If
        // that goes from -200 to -300, both ends of the scroll shift by -100. The left edge is at
        // x = 0 whatever the size, so x needs no shift.
        const Vec2 shift{0, yAxis().lowest - oldY.lowest};
        _timedScroll->from += shift;
        _timedScroll->to += shift;
    }
    const Vec2 position = getInnerContainerPosition();
    setInnerContainerPosition(
        {keptPosition(position.x, oldX, xAxis(), false), keptPosition(position.y, oldY, yAxis(), true)});
}

ScrollAxis ScrollView::xAxis() const {
    return {getWidth() - _container->getWidth(), getWidth(), _bounces};
}

ScrollAxis ScrollView::yAxis() const {
    return {getHeight() - _container->getHeight(), getHeight(), _bounces};
}

Vec2 ScrollView::clamped(Vec2 position) const {
    return {xAxis().clamp(position.x), yAxis().clamp(position.y)};
}

// With a view of 100 and a container of 500, `lowest` is -400, so 25 percent gives -300. The other
// coordinate stays as it is now.
Vec2 ScrollView::positionAtPercentVertical(float percent) const {
    return {getInnerContainerPosition().x, yAxis().lowest * (1 - percent / kWholePercent)};
}

Vec2 ScrollView::positionAtPercentHorizontal(float percent) const {
    // There is no inversion here, as the left edge shows at x = 0: 25 percent of a `lowest` of
    // -400 is -100.
    return {xAxis().lowest * (percent / kWholePercent), getInnerContainerPosition().y};
}

void ScrollView::jumpToTop() {
    jumpToPercentVertical(0);
}

void ScrollView::jumpToBottom() {
    jumpToPercentVertical(kWholePercent);
}

void ScrollView::jumpToLeft() {
    jumpToPercentHorizontal(0);
}

void ScrollView::jumpToRight() {
    jumpToPercentHorizontal(kWholePercent);
}

void ScrollView::jumpToPercentVertical(float percent) {
    // A duration of 0 makes scrollTo place the container at once, which raises ContainerMoved but
    // not Scrolling.
    scrollToPercentVertical(percent, 0, false);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    scrollToPercentHorizontal(percent, 0, false);
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollToPercentVertical(0, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollToPercentVertical(kWholePercent, seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    scrollToPercentHorizontal(0, seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    scrollToPercentHorizontal(kWholePercent, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    scrollTo(positionAtPercentVertical(percent), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    scrollTo(positionAtPercentHorizontal(percent), seconds, attenuated);
}

void ScrollView::scrollTo(Vec2 position, float seconds, bool attenuated) {
    // A percentage worked out for content that fits is 0 / 0.
    if (std::isnan(position.x) || std::isnan(position.y)) return;
    // A new scroll replaces whatever moved the container before, and the replaced motion raises no
    // ScrollingEnded.
    stopAutoScroll();
    if (seconds > 0) {
        _timedScroll = {getInnerContainerPosition(), clamped(position), seconds, attenuated};
    } else {
        setInnerContainerPosition(clamped(position));
    }
}

void ScrollView::stopAutoScroll() {
    _wheel.reset();
    _timedScroll.reset();
    _glideVelocity.reset();
}

bool ScrollView::isAutoScrolling() const {
    return _wheel || _timedScroll || _glideVelocity;
}

void ScrollView::stepTimedScroll(float seconds) {
    _timedScroll->elapsed += seconds;
    // The copy is still needed after `_timedScroll` is reset below.
    const TimedScroll scroll = *_timedScroll;
    if (scroll.elapsed < scroll.seconds) {
        const float share = scroll.elapsed / scroll.seconds;
        // The target is clamped again in each frame because the range can change on the way. From
        // -400 to 0 over 2 seconds, 0.5 seconds in gives -300 when linear and about -127 when
        // attenuated.
        moveContainer(scroll.from + (clamped(scroll.to) - scroll.from) * (scroll.attenuated ? easeOut(share) : share));
    } else {
        // Cleared before the events go out, so that a callback sees the scroll as over and can
        // start another one that is not wiped afterwards.
        _timedScroll.reset();
        moveContainer(clamped(scroll.to));
        raise(Event::ScrollingEnded);
    }
}

void ScrollView::stepGlide(float seconds) {
    const Vec2 from = getInnerContainerPosition();
    // Each axis glides by itself, so one may spring back while the other still coasts.
    const ScrollAxis::Motion x = xAxis().glide({from.x, _glideVelocity->x}, seconds);
    const ScrollAxis::Motion y = yAxis().glide({from.y, _glideVelocity->y}, seconds);
    const Vec2 position{x.position, y.position};
    _glideVelocity = {x.velocity, y.velocity};
    // A velocity of 0 is not enough: a container released past an end starts its way back with
    // exactly that.
    const bool atRest = _glideVelocity == Vec2() && position == clamped(position);
    if (atRest) _glideVelocity.reset();
    moveContainer(position);
    if (atRest) raise(Event::ScrollingEnded);
}

void ScrollView::moveContainer(Vec2 position) {
    // A drag against an end without bounce changes nothing and so raises no Scrolling.
    if (position == getInnerContainerPosition()) return;
    setInnerContainerPosition(position);
    raise(Event::Scrolling);
}

void ScrollView::raise(Event event) {
    // Calls a copy, so that the callback may replace itself through onScroll while it runs.
    if (const auto callback = _scrollCallback) callback(event);
}

}  // namespace zorvic
