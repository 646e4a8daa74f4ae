#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "engine/input/touch.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace zorvic {

class Renderer;
class Schedule;

// One element of the scene graph: a box with a transform, children, actions, timers and touch listeners. A parent owns
// its children. UI thread only.
//
// Whatever the engine calls (hooks, touch handlers, actions, timers) may remove any node or replace itself: the node
// and the handler live until the call returns, and a removed node lives until the end of the frame.
class Node : public RefCounted {
public:
    using Children = std::vector<Ref<Node>>;
    static constexpr int kNoTag = -1;

    Node();
    static Node* create();
    virtual bool init() { return true; }
    // How many nodes exist, for finding leaks.
    static size_t liveCount();

    // Geometry. The position is that of the anchor point, measured from the parent's lower-left corner.

    Vec2 getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(x, _position.y); }
    void setPositionY(float y) { setPosition(_position.x, y); }

    Vec2 getAnchorPoint() const { return _anchor; }
    void setAnchorPoint(Vec2 anchor);

    virtual Size getContentSize() const { return _contentSize; }
    virtual void setContentSize(Size size);
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
    // The content size times the node's own scale.
    Size getScaledSize() const;

    float getScale() const { return _scale.x; }
    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, _scale.y); }
    void setScaleY(float y) { setScale(_scale.x, y); }

    // Degrees, clockwise.
    float getRotation() const { return _rotation; }
    void setRotation(float degrees);

    Affine getTransformToParent() const;
    Affine getTransformToWorld() const;
    // The upright box around the content, in the parent's space and in the world's.
    Rect getBoundingBox() const;
    Rect getWorldBox() const;
    // Node space has its origin at the content's lower-left corner.
    Vec2 convertToWorldSpace(Vec2 point) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;

    // Look. Opacity and tint reach the children only where cascading is switched on.

    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible);
    // Whether this node and all its ancestors are visible, and the stage's scene is among them.
    bool isShown() const;

    int getOpacity() const { return _opacity; }
    virtual void setOpacity(int opacity);
    Color getColor() const { return _tint; }
    // The tint; its alpha is ignored.
    virtual void setColor(Color tint);
    void setCascadeOpacityEnabled(bool enabled);
    void setCascadeColorEnabled(bool enabled);
    // The tint with the opacity as its alpha, after cascading.
    Color getDisplayedColor() const;

    // Identity.

    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::any& getUserData() const { return _userData; }
    void setUserData(std::any data) { _userData = std::move(data); }

    // The tree. Children are listed and drawn by z-order, equals in the order added; those below 0 are drawn behind
    // the node's own picture. Adding null does nothing; adding a node that has a parent moves it, actions and all.

    void addChild(Node* child) { addChild(child, child ? child->_zOrder : 0); }
    virtual void addChild(Node* child, int zOrder);
    // `cleanup` also stops the subtree's actions and timers. Does nothing for a node that is no child.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    void removeAllChildren();
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return _parent; }
    // Walk a copy when the loop adds or removes children.
    virtual const Children& getChildren() const { return _children; }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // Whether `other` is this node or lies below it.
    bool contains(const Node* other) const;

    int getLocalZOrder() const { return _zOrder; }
    // Also moves the node after its equals.
    void setLocalZOrder(int zOrder);

    // Children and parts, in drawing order.
    Children getChildrenAndParts() const;

    // Lifecycle. The hooks reach every descendant and bear repeats, since navigation also calls them by hand on
    // screens that stay in the tree. Actions, timers and touches work only between enter and exit. An override calls
    // its base.

    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return _running; }
    // Stops the subtree's actions and timers.
    void cleanup();

    // Actions. One starts with the next frame in which the node is running.

    void runAction(Action action);
    void stopAllActions();
    // Stops the oldest action with the tag.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    bool hasAction(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Timers. They run on invisible nodes too; a new one replaces the one under its key. The callback gets the seconds
    // since its last call.

    void schedule(std::string key, float interval, std::function<void(float)> callback);
    void scheduleEveryFrame(std::string key, std::function<void(float)> callback);
    void scheduleOnce(std::string key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;
    // Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Touches. Widgets bring their own listener; see TouchListener for the raw form.

    void addTouchListener(TouchListener listener);
    void removeTouchListeners();
    // While paused, the listeners of this node and its descendants hear nothing.
    void pauseTouches() { _touchesPaused = true; }
    void resumeTouches() { _touchesPaused = false; }
    // Whether children are cut off at the content box, for the eye and for the finger.
    virtual bool isClippingChildren() const { return false; }
    // Whether no clipping ancestor cuts the point off.
    bool isUnclippedAt(Vec2 worldPoint) const;

    // Drawing.

    // Draws the subtree, if visible.
    void visit(Renderer& renderer, const Affine& parentToWorld);
    // Tells the stage that this node looks different now. Setters call it; a frame without it is not drawn.
    void setNeedsRedraw() const;

protected:
    ~Node() override;

    // The node's own picture.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
    // The picture between the children behind it and the rest; a clipping node wraps this.
    virtual void drawTree(Renderer& renderer, const Affine& toWorld);

    // A part is a piece of the node itself, such as a button's title: drawn over the node's picture and under its
    // children, following its opacity, and not listed among the children. It leaves through removeFromParent.
    void addPart(Node* part);
    // Places and scales the node from its lower-left corner, whatever its anchor point.
    void ignoreAnchorPoint() { _ignoresAnchor = true; }
    // Sets a field that shows, and asks for a redraw if that changes it.
    template <class T>
    void change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        setNeedsRedraw();
    }

private:
    friend class TouchDispatcher;

    void adopt(Node* child);
    void detach(Node* child, bool cleanup);
    void insertByZOrder(Node* child);
    void forEachBelow(void (Node::*hook)());
    Schedule& ownSchedule();

    Vec2 _position;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    Size _contentSize;
    float _rotation = 0;
    Color _tint = Color::White;
    int _opacity = 255;
    int _zOrder = 0;
    int _tag = kNoTag;
    bool _visible = true;
    bool _running = false;
    bool _transitionFinished = false;
    bool _cascadesOpacity = false;
    bool _cascadesColor = false;
    bool _ignoresAnchor = false;
    bool _isPart = false;
    bool _touchesPaused = false;
    std::string _name;
    std::any _userData;
    Node* _parent = nullptr;
    Children _children;
    Children _parts;
    std::shared_ptr<Schedule> _schedule;
    std::vector<std::shared_ptr<const TouchListener>> _touchListeners;
};

}  // namespace zorvic
