#pragma once

#include <optional>

#include "engine/input/velocity_tracker.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_axis.h"

namespace zorvic {

// A clipping layout whose children lie in an inner container that the finger drags, also when the drag began on a
// child. Vertical, with inertia and without bounce by default; touch is on, and `update` runs every frame.
//
// The container is never smaller than the view. Its position is that of its lower-left corner: y is (view height -
// container height) at the top and 0 at the bottom, and leaves that range only while pulled past an end.
class ScrollView : public Layout {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    enum class Event { Scrolling, ScrollingEnded, ContainerMoved };

    ScrollView();
    static ScrollView* create();

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setBounceEnabled(bool enabled) { _bounces = enabled; }
    void setInertiaScrollEnabled(bool enabled) { _hasInertia = enabled; }
    // Scrolling is a move by finger, wheel, inertia or timed scroll; ContainerMoved is any move, from code too.
    void onScroll(std::function<void(Event)> callback) { _scrollCallback = std::move(callback); }

    using Layout::addChild;
    void addChild(Node* child, int zOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    const Children& getChildren() const override;
    // On the view itself, so that it does not scroll.
    void addFixedChild(Node* child, int zOrder = 0);

    Layout* getInnerContainer() const { return _container; }
    // Keeps the top and left edges where they are, as far as the range allows; a pull past an end goes on.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    // Not clamped.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const;
    void setContentSize(Size size) override;

    // Percentages count from the top and from the left. Attenuated scrolls slow down towards their end.
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    // To a container position, clamped.
    void scrollTo(Vec2 position, float seconds, bool attenuated);
    void stopAutoScroll();
    bool isAutoScrolling() const;
    bool isDragging() const { return _finger && _finger->dragging; }

    // The mouse wheel: smoothly moves the view under the pointer as a finger moving by `delta` pixels would, past its
    // end too. A pause counts as lifting that finger and calls onTouchEnded. False when no view is there.
    static bool scrollWheel(Vec2 worldPoint, Vec2 delta);

    // These bear being called by hand, in any order. A drag taken over from a child comes through them too, and
    // reaches the touch callback from the moment it is taken.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch* touch) override;
    void update(float seconds) override;
    void onExit() override;

protected:
    void onTapped() override;
    bool isShieldingChildren() const override;
    TouchListener makeTouchListener() override;

private:
    class Container;

    struct Finger {
        Vec2 start;
        // Whether it is on the screen now, and not made up by a caller.
        bool real = false;
        bool dragging = false;
        std::optional<Touch> lastMove;
        VelocityTracker velocity;
    };
    struct TimedScroll {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        bool attenuated = false;
        float elapsed = 0;
    };
    struct Wheel {
        Vec2 pointer;
        Vec2 distanceLeft;
        float idleSeconds = 0;
    };

    ScrollAxis xAxis() const;
    ScrollAxis yAxis() const;
    Vec2 clamped(Vec2 position) const;
    Vec2 alongAxes(Vec2 vector) const;
    Vec2 toLocalVector(Vec2 worldVector) const;
    Vec2 positionAtPercentVertical(float percent) const;
    Vec2 positionAtPercentHorizontal(float percent) const;
    void resize(Size view, Size container);
    void moveContainer(Vec2 position);
    void drag(Vec2 delta);
    void raise(Event event);

    bool follows(Vec2 movement) const;
    bool hasRoomFor(Vec2 movement) const;
    ScrollView* outerViewFollowing(Vec2 movement) const;
    void putFingerDown(const Touch& touch);
    bool shouldStartDrag(const Touch& touch) const;
    void startDrag(const Touch& touch);
    void liftFinger(bool mayFling);

    static ScrollView* viewUnder(Vec2 worldPoint);
    void stepWheel(float seconds);
    void stepTimedScroll(float seconds);
    void stepGlide(float seconds);

    Layout* _container = nullptr;
    std::function<void(Event)> _scrollCallback;
    Direction _direction = Direction::Vertical;
    bool _bounces = false;
    bool _hasInertia = true;
    // Frame time, not the clock's, so that the same frames and touches always give the same fling.
    double _time = 0;

    std::optional<Finger> _finger;
    // Whether the dispatcher gave this view the touch, and whether that touch began on a child.
    bool _claimed = false;
    bool _beganOnChild = false;
    bool _dragged = false;

    std::optional<Wheel> _wheel;
    std::optional<TimedScroll> _timedScroll;
    // Set while the container coasts or springs back.
    std::optional<Vec2> _glideVelocity;
};

}  // namespace zorvic
