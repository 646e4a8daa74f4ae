/*
 * Keeps a tree of nodes, tells them when they come onto or leave the stage, and draws them back to
 * front. A node holds references to its children, sorted by z-order, and to its parts, while the
 * link up is a plain pointer that adopt sets and detach clears. Those two also run the enter and
 * exit hooks, which forEachBelow passes down the subtree. World transform, displayed colour and
 * whether a node is shown are worked out by walking up the parents each time they are asked for.
 */
#include "engine/scene/node.h"

#include <numbers>

#include "engine/actions/schedule.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace zorvic {
namespace {

// The per-frame update is an ordinary timer under this key, so unscheduleAll takes it away too and
// cleanup has to put it back.
constexpr const char* kUpdateKey = "engine:update";

size_t liveNodes = 0;

template <class Test>
Node* findAmong(const Node::Children& nodes, Test test) {
    const auto found = std::ranges::find_if(nodes, test);
    return found == nodes.end() ? nullptr : found->get();
}

bool isListedIn(const Node::Children& nodes, const Node* node) {
    return std::ranges::find(nodes, node, &Ref<Node>::get) != nodes.end();
}

// The children from here on are drawn over their parent's own picture.
Node::Children::const_iterator firstInFront(const Node::Children& children) {
    // The first match is the border only because insertByZOrder keeps the list sorted.
    return std::ranges::find_if(children, [](const Node* child) { return child->getLocalZOrder() >= 0; });
}

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // Children and parts may outlive this node through other references, and must not be left
    // pointing up at freed memory.
    for (Node* child : _children) child->_parent = nullptr;
    for (Node* part : _parts) part->_parent = nullptr;
    --liveNodes;
}

Node* Node::create() {
    return createInitialized<Node>();
}

size_t Node::liveCount() {
    return liveNodes;
}

void Node::setPosition(Vec2 position) {
    change(_position, position);
}
void Node::setAnchorPoint(Vec2 anchor) {
    change(_anchor, anchor);
}
void Node::setContentSize(Size size) {
    change(_contentSize, size);
}
void Node::setScale(float x, float y) {
    change(_scale, {x, y});
}
void Node::setRotation(float degrees) {
    change(_rotation, degrees);
}
void Node::setOpacity(int opacity) {
    change(_opacity, std::clamp(opacity, 0, 255));
}
void Node::setColor(Color tint) {
    // The tint is stored opaque, since opacity is a value of its own that getDisplayedColor joins
    // to it.
    change(_tint, tint.withAlpha(255));
}
void Node::setCascadeOpacityEnabled(bool enabled) {
    change(_cascadesOpacity, enabled);
}
void Node::setCascadeColorEnabled(bool enabled) {
    change(_cascadesColor, enabled);
}

void Node::setVisible(bool visible) {
    if (visible == _visible) return;
    // Asked for on both sides of the change, since a request counts only while the node is shown:
    // the first serves hiding, the second showing.
    setNeedsRedraw();
    _visible = visible;
    setNeedsRedraw();
}

// Rotation plays no part, and a mirrored node gets a negative side: a width of 40 at scale -1
// gives -40.
Size Node::getScaledSize() const {
    const Size size = getContentSize();
    return {size.width * _scale.x, size.height * _scale.y};
}

Affine Node::getTransformToParent() const {
    Affine transform{.a = _scale.x, .d = _scale.y};
    if (_rotation != 0) {
        // Negated so that positive degrees turn clockwise while y points up: at 90 the sine is -1,
        // and (1, 0) maps to (0, -1).
        const float radians = -_rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        transform = {cosine * _scale.x, sine * _scale.x, -sine * _scale.y, cosine * _scale.y};
    }
    const bool fromCorner = _ignoresAnchor || _anchor == Anchor::BottomLeft;
    // tx and ty are still 0 here, so apply gives just the turned and scaled offset of the anchor.
    // With position (100, 50), size 40 x 20, a centred anchor and scale 2 that offset is (40, 20),
    // and the origin becomes (60, 30).
    const Vec2 origin = fromCorner ? _position : _position - transform.apply(getContentSize().at(_anchor));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::getTransformToWorld() const {
    return _parent ? _parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().apply(Rect{{}, getContentSize()});
}
Rect Node::getWorldBox() const {
    return getTransformToWorld().apply(Rect{{}, getContentSize()});
}
Vec2 Node::convertToWorldSpace(Vec2 point) const {
    return getTransformToWorld().apply(point);
}
Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getTransformToWorld().inverse().apply(worldPoint);
}

bool Node::isShown() const {
    // The topmost node must be the stage's current scene, so a detached subtree is not shown
    // however visible its nodes are.
    return _visible && (_parent ? _parent->isShown() : this == Stage::scene());
}

Color Node::getDisplayedColor() const {
    Color color = _tint.withAlpha(_opacity);
    if (!_parent) return color;
    // A part takes its parent's opacity even when the parent does not cascade it, but tint only
    // when the parent cascades colour.
    const bool takesOpacity = _isPart || _parent->_cascadesOpacity;
    if (!takesOpacity && !_parent->_cascadesColor) return color;

    const Color above = _parent->getDisplayedColor();
    // An opacity of 128 below a displayed 128 gives (128 * 128 + 127) / 255 = 64. The last line
    // multiplies by an opaque colour so that alpha is not reduced twice.
    if (takesOpacity) color.a = multiplyChannels(color.a, above.a);
    if (!_parent->_cascadesColor) return color;
    return color * above.withAlpha(255);
}

void Node::addChild(Node* child, int zOrder) {
    // A node counts as containing itself, so this also refuses adding it to itself. A loop of
    // parents would make every walk upwards endless.
    if (!child || child->contains(this)) return;
    const Ref<Node> keep = child;
    // No cleanup, so that actions and timers survive the move to another parent.
    child->removeFromParent(false);
    child->_zOrder = zOrder;
    insertByZOrder(child);
    adopt(child);
}

void Node::addPart(Node* part) {
    if (!part) return;
    const Ref<Node> keep = part;
    part->removeFromParent(false);
    // Set only after the old parent has let go, because detach chooses its list by this flag and
    // clears it at the end.
    part->_isPart = true;
    _parts.emplace_back(part);
    adopt(part);
}

void Node::insertByZOrder(Node* child) {
    // The upper bound puts the child behind those of equal order, so equals are drawn in the order
    // they were added.
    _children.emplace(std::ranges::upper_bound(_children, child->_zOrder, {}, &Node::_zOrder), child);
}

// The child must be in its list already. Below a parent that is not running no hook is called: the
// child enters later, with the parent. An enter hook may take the child away again, hence the
// second look at its running flag.
void Node::adopt(Node* child) {
    child->_parent = this;
    child->setNeedsRedraw();
    if (!_running) return;
    child->onEnter();
    if (_transitionFinished && child->_running) child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->_parent == this) detach(child, cleanup);
}

void Node::removeAllChildren() {
    // A copy, since each removal changes the node's own list during the walk.
    const Children children = getChildren();
    for (Node* child : children) child->removeFromParent();
}

void Node::removeFromParent(bool cleanup) {
    if (_parent) _parent->detach(this, cleanup);
}

void Node::detach(Node* child, bool cleanup) {
    // Code further up the stack may still be using the child.
    child->retain();
    autorelease(child);
    // Must come while the parent is still set, or the child would no longer count as shown.
    child->setNeedsRedraw();

    // Off the list first, so that an exit hook that removes the child again finds nothing to do; it keeps its parent
    // while the hooks run.
    if (std::erase(child->_isPart ? _parts : _children, child) == 0) return;
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // A hook may have given it a place again, here or elsewhere.
    if (child->_parent != this || isListedIn(child->_isPart ? _parts : _children, child)) return;
    child->_parent = nullptr;
    child->_isPart = false;
}

Node* Node::getChildByName(std::string_view name) const {
    return findAmong(getChildren(), [name](const Node* child) { return child->_name == name; });
}

Node* Node::getChildByTag(int tag) const {
    return findAmong(getChildren(), [tag](const Node* child) { return child->_tag == tag; });
}

// Walks up from the other node, so the cost is its depth and not the size of this subtree. Null
// gives false.
bool Node::contains(const Node* other) const {
    while (other && other != this) other = other->_parent;
    return other == this;
}

void Node::setLocalZOrder(int zOrder) {
    // The parent's list may hold the last reference, which the erase below drops.
    const Ref<Node> keep = this;
    // Taken out before the number changes, as the binary search in insertByZOrder needs a sorted
    // list. A part is not in this list, so it keeps its place.
    const bool listed = _parent && std::erase(_parent->_children, this) > 0;
    _zOrder = zOrder;
    if (listed) _parent->insertByZOrder(this);
    setNeedsRedraw();
}

// In drawing order: children of order -1, 0 and 2 with one part come out as -1, the part, 0, 2.
// The result is a copy, so hooks may change the real lists while it is walked.
Node::Children Node::getChildrenAndParts() const {
    if (_parts.empty()) return _children;
    Children all(_children.begin(), firstInFront(_children));
    all.insert(all.end(), _parts.begin(), _parts.end());
    all.insert(all.end(), firstInFront(_children), _children.end());
    return all;
}

void Node::forEachBelow(void (Node::*hook)()) {
    const Ref<Node> keep = this;
    const bool wasRunning = _running;
    for (Node* node : getChildrenAndParts()) {
        // A hook that takes this node off the stage, or puts it back, has already told the rest.
        if (_running != wasRunning) return;
        if (node->_parent == this) (node->*hook)();
    }
}

void Node::onEnter() {
    // Set before the children are told, so that a child added by one of their hooks is entered by
    // adopt; the copied list in forEachBelow would miss it.
    _running = true;
    _transitionFinished = false;
    forEachBelow(&Node::onEnter);
}

void Node::onEnterTransitionDidFinish() {
    _transitionFinished = true;
    forEachBelow(&Node::onEnterTransitionDidFinish);
}

void Node::onExitTransitionDidStart() {
    forEachBelow(&Node::onExitTransitionDidStart);
}

void Node::onExit() {
    // Cleared first, so that a child added by an exit hook is not entered below a node that is
    // leaving.
    _running = false;
    forEachBelow(&Node::onExit);
}

void Node::cleanup() {
    const Ref<Node> keep = this;
    stopAllActions();
    // The per-frame update belongs to the node's nature, not to what it was doing: it goes on if the node returns.
    const bool updates = isScheduled(kUpdateKey);
    unscheduleAll();
    if (updates) scheduleUpdate();
    forEachBelow(&Node::cleanup);
}

Schedule& Node::ownSchedule() {
    // Made on first use; the methods that only stop or ask take a missing schedule as an empty
    // one.
    if (!_schedule) _schedule = std::make_shared<Schedule>(this);
    return *_schedule;
}

void Node::runAction(Action action) {
    ownSchedule().addAction(std::move(action));
}

void Node::stopAllActions() {
    if (_schedule) _schedule->stopAllActions();
}

void Node::stopActionByTag(int tag) {
    if (_schedule) _schedule->stopAction(tag);
}

void Node::stopAllActionsByTag(int tag) {
    while (hasAction(tag)) stopActionByTag(tag);
}

bool Node::hasAction(int tag) const {
    return _schedule && _schedule->hasAction(tag);
}
size_t Node::getNumberOfRunningActions() const {
    return _schedule ? _schedule->actionCount() : 0;
}

void Node::schedule(std::string key, float interval, std::function<void(float)> callback) {
    ownSchedule().addTimer(std::move(key), interval, true, std::move(callback));
}

void Node::scheduleEveryFrame(std::string key, std::function<void(float)> callback) {
    schedule(std::move(key), 0, std::move(callback));
}

void Node::scheduleOnce(std::string key, float delay, std::function<void()> callback) {
    ownSchedule().addTimer(std::move(key), delay, false, [callback = std::move(callback)](float) { callback(); });
}

void Node::unschedule(std::string_view key) {
    if (_schedule) _schedule->removeTimer(key);
}

void Node::unscheduleAll() {
    if (_schedule) _schedule->removeAllTimers();
}

bool Node::isScheduled(std::string_view key) const {
    return _schedule && _schedule->hasTimer(key);
}

void Node::scheduleUpdate() {
    if (!isScheduled(kUpdateKey)) scheduleEveryFrame(kUpdateKey, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::addTouchListener(TouchListener listener) {
    // Shared, so whoever still holds a listener keeps it intact after removeTouchListeners has
    // cleared the list.
    _touchListeners.push_back(std::make_shared<const TouchListener>(std::move(listener)));
}

void Node::removeTouchListeners() {
    _touchListeners.clear();
}

bool Node::isUnclippedAt(Vec2 worldPoint) const {
    // Starts at the parent, since a node's own clipping affects what is below it and not itself.
    // The point is tested in each clipping ancestor's own space, so a turned one is tested by its
    // true outline, whereas visit clips to the upright box.
    for (const Node* above = _parent; above; above = above->_parent) {
        if (above->isClippingChildren() &&
            !Rect({}, above->getContentSize()).contains(above->convertToNodeSpace(worldPoint))) {
            return false;
        }
    }
    return true;
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!_visible) return;
    const Affine toWorld = parentToWorld * getTransformToParent();
    // Without clipping there is no test of the box, because children may reach beyond their parent
    // and be visible when it is not.
    if (!isClippingChildren()) return drawTree(renderer, toWorld);

    const Rect box = toWorld.apply(Rect({}, getContentSize()));
    if (!renderer.isVisible(box)) return;
    renderer.pushClip(box);
    drawTree(renderer, toWorld);
    renderer.popClip();
}

void Node::drawTree(Renderer& renderer, const Affine& toWorld) {
    // The iterators stay in use across the visits, so drawing must not add, remove or reorder
    // children.
    const auto front = firstInFront(_children);
    for (auto child = _children.cbegin(); child != front; ++child) (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (Node* part : _parts) part->visit(renderer, toWorld);
    for (auto child = front; child != _children.cend(); ++child) (*child)->visit(renderer, toWorld);
}

void Node::setNeedsRedraw() const {
    // The stage's flag comes first, so that once a redraw is due further changes skip the walk up
    // the parents.
    if (!Stage::needsRedraw() && isShown()) Stage::setNeedsRedraw();
}

}  // namespace zorvic
