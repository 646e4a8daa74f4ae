#pragma once

#include "engine/scene/node.h"

namespace zorvic {

// Ended is a release inside the widget; Cancelled is one outside, or a touch that a scroll view or code took away.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

// A node that can take the touches on its content box, anchored at its centre. Touch is off until switched on; a hidden
// or disabled widget lets touches through, and so does everything below it.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEvent event)>;

    Widget();
    static Widget* create();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // On by default.
    void setSwallowTouches(bool swallow) { _swallows = swallow; }
    bool isSwallowingTouches() const { return _swallows; }
    // Whether a scroll view above may take over a drag that began here; on by default.
    void setPropagateTouchEvents(bool propagate) { _propagates = propagate; }
    bool isPropagatingTouchEvents() const { return _propagates; }
    // Scales the touch area around its centre.
    void setTouchAreaFactor(float factor) { _touchAreaFactor = factor; }

    // Each replaces the one set before. The tap callback runs on Ended, after the touch callback, and switches touch
    // on.
    void setTouchCallback(TouchCallback callback) { _touchCallback = std::move(callback); }
    void onTap(std::function<void()> callback);

    // In world space.
    Vec2 getTouchBeganPosition() const { return _beganAt; }
    Vec2 getTouchMovePosition() const { return _movedTo; }
    Vec2 getTouchEndPosition() const { return _endedAt; }
    // Whether the finger is down on it, and inside.
    bool isPressed() const { return _pressed; }
    virtual bool hitTest(Vec2 worldPoint) const;
    // Whether it is visible, enabled and not cut off there, its ancestors considered. Touch may still be off.
    bool isReachableAt(Vec2 worldPoint) const;

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    // The touch is null when code cancelled it.
    virtual void onTouchCancelled(const Touch* touch);

    void onExit() override;

protected:
    // It was pressed, released, enabled or disabled.
    virtual void onStateChanged() {}
    // A release inside, after the touch callback.
    virtual void onTapped();
    // Whether a touch on a descendant goes to this widget instead.
    virtual bool isShieldingChildren() const { return false; }
    // Called once, when touch is first switched on.
    virtual TouchListener makeTouchListener();

    // Makes the touch this widget's own, and reports Began.
    void hold(const Touch& touch);
    bool isHeld() const { return _held; }

private:
    void setPressed(bool pressed);
    void letGo(TouchEvent event);
    void report(TouchEvent event);
    template <class Test>
    bool anyWidgetAbove(Test test) const;

    TouchCallback _touchCallback;
    std::function<void()> _tapCallback;
    Vec2 _beganAt;
    Vec2 _movedTo;
    Vec2 _endedAt;
    float _touchAreaFactor = 1;
    bool _touchEnabled = false;
    bool _listening = false;
    bool _enabled = true;
    bool _swallows = true;
    bool _propagates = true;
    bool _held = false;
    bool _pressed = false;
};

}  // namespace zorvic
