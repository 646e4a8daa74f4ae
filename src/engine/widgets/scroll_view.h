#pragma once

#include "engine/widgets/layout.h"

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

    void setDirection(Direction direction);
    Direction getDirection() const;
    void setBounceEnabled(bool enabled);
    void setInertiaScrollEnabled(bool enabled);
    void onScroll(std::function<void(Event)> callback);

    using Layout::addChild;
    void addChild(Node* child, int zOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    const Children& getChildren() const override;
    // On the view itself, so that it does not scroll.
    void addFixedChild(Node* child, int zOrder = 0);

    Layout* getInnerContainer() const;
    // Keeps the top and left edges where they are, as far as the range allows.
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

    // These bear being called by hand, in any order. A drag taken over from a child comes through them too.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch* touch) override;
    void update(float seconds) override;
};

}  // namespace zorvic
