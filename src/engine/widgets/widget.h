#pragma once

#include "engine/scene/node.h"

namespace zorvic {

// Ended is a release inside the widget; Cancelled is one outside, or a touch that a scroll view or code took away.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

// A node that can take the touches on its content box, anchored at its centre. Touch is off until switched on; a hidden
// or disabled widget lets touches through.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEvent event)>;

    Widget();
    static Widget* create();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    virtual void setEnabled(bool enabled);
    bool isEnabled() const;
    // On by default.
    void setSwallowTouches(bool swallow);
    // Whether a scroll view above may take over a drag that began here; on by default.
    void setPropagateTouchEvents(bool propagate);
    // Scales the touch area around its centre.
    void setTouchAreaFactor(float factor);

    // Each replaces the one set before. The tap callback runs on Ended, after the touch callback, and switches touch
    // on.
    void setTouchCallback(TouchCallback callback);
    void onTap(std::function<void()> callback);

    // In world space.
    Vec2 getTouchBeganPosition() const;
    Vec2 getTouchMovePosition() const;
    Vec2 getTouchEndPosition() const;
    bool isPressed() const;
    virtual bool hitTest(Vec2 worldPoint) const;

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    // The touch is null when code cancelled it.
    virtual void onTouchCancelled(const Touch* touch);
};

}  // namespace zorvic
