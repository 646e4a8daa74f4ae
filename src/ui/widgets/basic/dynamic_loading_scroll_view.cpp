/*
 * Gives children cells measured down from the container's top, then turns them into positions
 * counted from its lower edge, so a container that grows must also raise what is already placed.
 * Nodes enter through insert, placeNewChildren places those past _placedCount, and
 * repositionChildren starts that count again from zero. Each frame, update builds at most one
 * queued child and then refreshes visibility. Releasing a touch can start a load-more pass, which
 * blocks further ones until finishDownloading is called.
 */
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"

#include "ui/layout/placing.h"
#include "ui/style/sizes.h"
#include "ui/widgets/basic/zorvic_english_loader.h"

namespace zorvic {
namespace {

constexpr float kVisibilityMargin = 30;
// How many times the pull that asks for more, and the loader's room, go into the view's height.
constexpr float kLoadMoreParts = 5;
constexpr float kCloseRoomSeconds = 0.3f;

void moveUp(const Node::Children& nodes, size_t count, float distance) {
    for (size_t index = 0; index < count; ++index) nodes[index]->setPositionY(nodes[index]->getPositionY() + distance);
}

bool isAmong(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

DynamicLoadingScrollView* DynamicLoadingScrollView::create(int columns, float horIndent, float vertIndent) {
    auto* view = createInitialized<DynamicLoadingScrollView>();
    view->setParams(columns, horIndent, vertIndent);
    return view;
}

void DynamicLoadingScrollView::setParams(int columns, float horIndent, float vertIndent) {
    // At least one column, since with zero the walk in updateVisibility would end before its first
    // child.
    _columns = std::max(columns, 1);
    _hor_indent = horIndent;
    _vert_indent = vertIndent;
}

void DynamicLoadingScrollView::addChild(Node* child, int zOrder) {
    if (child && std::ranges::find(_unlisted, child, &Weak<Node>::get) == _unlisted.end())
        _unlisted.emplace_back(child);
    ScrollView::addChild(child, zOrder);
}

// The node joins _children before the container, because its enter hook may already lay out the
// list. It enters _inSight untested, so the next updateVisibility checks it wherever it landed and
// hides it if it is out of view.
void DynamicLoadingScrollView::insert(Children::const_iterator position, Node* node) {
    if (!node) return;
    _children.emplace(position, node);
    _inSight.emplace_back(node);
    getInnerContainer()->addChild(node);
}

void DynamicLoadingScrollView::addChildWithAutoPosition(Node* node) {
    insert(_children.end(), node);
    placeNewChildren(getInnerContainerSize());
}

void DynamicLoadingScrollView::addChildWithAutoPositionWithDelay(NamedFactory factory) {
    // Builds at once only when nothing is queued, since otherwise this child would overtake those
    // waiting before it.
    if (_pending.empty() && needsMoreChildren()) {
        addChildWithAutoPosition(factory.first());
    } else {
        _pending.push_back(std::move(factory));
    }
}

void DynamicLoadingScrollView::addChildWithAutoPositionAsFirst(Node* node) {
    insert(_children.begin(), node);
    repositionChildren();
}

void DynamicLoadingScrollView::addChildWithAutoPositionAfterNode(Node* after, Node* node) {
    const auto found = std::ranges::find(_children, after, &Ref<Node>::get);
    insert(found == _children.end() ? found : found + 1, node);
    repositionChildren();
}

void DynamicLoadingScrollView::removeChildWithAutoPosition(Node* node) {
    if (!node) return;
    std::erase(_children, node);
    removeChild(node);
    repositionChildren();
}

// Matching children leave the container but stay in _children until repositionChildren drops what
// the container no longer holds, so a caller must run that whenever this returns true.
bool DynamicLoadingScrollView::removeNamed(const std::function<bool(const std::string&)>& test) {
    std::erase_if(_pending, [&](const NamedFactory& factory) { return test(factory.second); });
    Children removed;
    std::ranges::copy_if(_children, std::back_inserter(removed), [&](Node* child) { return test(child->getName()); });
    for (Node* child : removed) removeChild(child);
    return !removed.empty();
}

void DynamicLoadingScrollView::removeChildrenWithAutoPosition(const std::vector<std::string>& names) {
    removeNamed([&](const std::string& name) { return isAmong(names, name); });
    repositionChildren();
}

void DynamicLoadingScrollView::removeChildrenWithAutoPositionExclude(const std::vector<std::string>& names) {
    if (removeNamed([&](const std::string& name) { return !isAmong(names, name); })) repositionChildren();
}

void DynamicLoadingScrollView::resetAndRemoveAllChildren() {
    removeLoader();
    forgetPlaces();
    _load_disabled = false;
    _children.clear();
    _inSight.clear();
    _pending.clear();
    removeAllChildren();
}

void DynamicLoadingScrollView::forgetPlaces() {
    _total_height = 0;
    _column_index = 0;
    _placedCount = 0;
}

// Starts again from the view's own size, so the container can shrink as well as grow. With the old
// top edge at 1200 and a new height of 1500, y becomes -300; the limit of 0 keeps a shortened list
// from leaving a gap under its end.
void DynamicLoadingScrollView::repositionChildren() {
    const float top = topOf(getInnerContainer());
    std::erase_if(_children, [this](const Node* child) { return !holds(child); });
    forgetPlaces();
    placeNewChildren(getContentSize());
    setContainerY(std::min(top - getInnerContainerSize().height, 0.f));
}

// All their cells are taken first, so that the container grows, and the older children move, only once.
void DynamicLoadingScrollView::placeNewChildren(Size container) {
    const size_t first = std::min(_placedCount, _children.size());
    const float oldHeight = container.height;
    std::vector<Vec2> corners;
    for (size_t index = first; index < _children.size(); ++index) {
        corners.push_back(takeNextCell(_children[index]->getScaledSize()));
        // In a view 100 high with one column, an indent of 10 and no inset, a first child 50 high
        // ends at 60 and fits. A second ends at 120, so the height becomes 130 and the first is
        // raised by 30.
        if (_total_height + _bottom_inset > container.height) container.height = contentHeight();
    }
    _placedCount = _children.size();

    if (container.height > oldHeight) moveUp(_children, first, container.height - oldHeight);
    for (size_t index = first; index < _children.size(); ++index) {
        Node* child = _children[index];
        const Vec2 anchor = child->getAnchorPoint();
        moveTo(child, anchor, corners[index - first] + Vec2{0, container.height} + child->getScaledSize().at(anchor));
    }
    if (container != getInnerContainerSize()) setInnerContainerSize(container);
}

// Only the first child of a row adds to the height; the others share its lower edge, whatever
// their own heights. With two columns, indents of 10 and children of 100 by 50, the corners are
// (10, -60), (120, -60) and (10, -120).
Vec2 DynamicLoadingScrollView::takeNextCell(Size child) {
    if (_column_index >= _columns) _column_index = 0;
    if (_column_index == 0) _total_height += _vert_indent + child.height;
    return {_hor_indent + (child.width + _hor_indent) * _column_index++, -_total_height};
}

float DynamicLoadingScrollView::contentHeight() const {
    return _total_height + _bottom_inset + _vert_indent;
}

bool DynamicLoadingScrollView::holds(const Node* node) const {
    return node && node->getParent() == getInnerContainer();
}

void DynamicLoadingScrollView::setContainerY(float y) {
    setInnerContainerPosition({getInnerContainerPosition().x, y});
}

bool DynamicLoadingScrollView::isChildWithNameExistOrInStack(const std::string& name) const {
    return getChildByName(name) || std::ranges::find(_pending, name, &NamedFactory::second) != _pending.end();
}

Node* DynamicLoadingScrollView::getAutopositionChildWithName(const std::string& name) const {
    const auto found =
        std::ranges::find_if(_children, [&](const Node* child) { return child->getName() == name && holds(child); });
    return found == _children.end() ? nullptr : found->get();
}

// True until the last child ends more than half a view below the visible area. In a view 800 high
// with the container at -1000, a bottom edge at 700 gives -300, above the limit of -400, so
// another child is due.
bool DynamicLoadingScrollView::needsMoreChildren() const {
    return _children.empty() || getInnerContainerPosition().y + bottomOf(_children.back()) >= -getHeight() / 2;
}

void DynamicLoadingScrollView::update(float seconds) {
    ScrollView::update(seconds);
    if (!_pending.empty() && needsMoreChildren()) {
        // Off the queue first, since the factory may change it.
        const auto factory = std::move(_pending.front().first);
        _pending.pop_front();
        addChildWithAutoPosition(factory());
    }
    updateVisibility();
}

// Looks only at the children that were in sight and at those that a binary search finds near the view.
void DynamicLoadingScrollView::updateVisibility() {
    const float low = -getInnerContainerPosition().y - plainDp(kVisibilityMargin);
    const float high = -getInnerContainerPosition().y + getHeight() + plainDp(kVisibilityMargin);
    const auto showIfInSight = [&](Node* child) {
        if (!holds(child)) return false;
        const Rect box = child->getBoundingBox();
        child->setVisible(box.bottom() <= high && box.top() >= low);
        return child->isVisible();
    };

    std::erase_if(_unlisted, [this](const Node* child) { return !holds(child); });
    for (Node* child : _unlisted) showIfInSight(child);
    // Rechecking what was in sight hides children that have since scrolled far off, which the walk
    // below would not reach. The exchange leaves the list empty for that walk to refill.
    for (Node* child : std::exchange(_inSight, {})) showIfInSight(child);

    // The search needs bottom edges that never rise along _children, which the shared lower edge
    // of each row ensures.
    auto child = std::ranges::partition_point(_children, [=](const Node* each) { return bottomOf(each) > high; });
    // The children of a row differ in height, so only a whole row out of sight ends the walk.
    for (int unseen = 0; child != _children.end() && unseen < 2 * _columns; ++child) {
        if (showIfInSight(*child)) {
            _inSight.emplace_back(child->get());
        } else if (holds(*child)) {
            ++unseen;
        }
    }
}

void DynamicLoadingScrollView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    initCallbackIfNeed();
}

// At the end of the list the container rests at 0, so y tells how far it is pulled past that; a
// view 1000 high needs more than 200. The flag is set before the callback runs, since the callback
// may finish the pass at once.
void DynamicLoadingScrollView::initCallbackIfNeed() {
    const float room = getHeight() / kLoadMoreParts;
    if (getInnerContainerPosition().y <= room || _is_loading || _load_disabled) return;
    _is_loading = true;
    if (getInnerContainerSize().height > getHeight()) growAtBottom(room);
    if (!_loader) {
        _loader = named("load_more", ZorvicEnglishLoader::create());
        _loader->setPosition(getWidth() / 2, room / 2);
        addFixedChild(_loader, 1);
    }
    if (const auto callback = need_scroll_callback) callback(this);
}

// Takes back whatever part of the loader's room new children did not fill. With a container of
// 1700, content of 1500 and a view of 1000, 200 goes; a y of 0 becomes 200, and the list then
// slides back to its end.
void DynamicLoadingScrollView::finishDownloading() {
    const float spare = getInnerContainerSize().height - std::max(contentHeight(), getHeight());
    if (spare > 0) {
        growAtBottom(-spare);
        if (getInnerContainerPosition().y >= 0) scrollToBottom(kCloseRoomSeconds, false);
    }
    _is_loading = false;
    removeLoader();
}

void DynamicLoadingScrollView::growAtBottom(float distance) {
    const float y = getInnerContainerPosition().y;
    moveUp(getChildren(), getChildren().size(), distance);
    setInnerContainerSize({getWidth(), getInnerContainerSize().height + distance});
    setContainerY(y - distance);
}

void DynamicLoadingScrollView::removeLoader() {
    removeChild(std::exchange(_loader, nullptr));
}

}  // namespace zorvic
