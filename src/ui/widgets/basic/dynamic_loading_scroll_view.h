#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace zorvic {

// The vertical list of cards and rows. It places children in a grid from the top down, builds queued ones only when
// the user nears them, hides those out of sight, and asks for more when pulled past its end (which needs bounce). Only
// a frame that makes the list longer touches the children out of sight. UI thread.
class DynamicLoadingScrollView : public ScrollView {
public:
    // What makes a child, and the name that it will give it. Null adds nothing.
    using NamedFactory = std::pair<std::function<Node*()>, std::string>;

    static DynamicLoadingScrollView* create(int columns = 1, float horIndent = 0, float vertIndent = 0);

    // For children placed from now on, and for the next repositioning.
    void setParams(int columns, float horIndent, float vertIndent);
    void initUI(int columns, float horIndent, float vertIndent) { setParams(columns, horIndent, vertIndent); }

    void addChildWithAutoPosition(Node* node);
    void addChildWithAutoPositionWithDelay(NamedFactory factory);
    void addChildWithAutoPositionAsFirst(Node* node);
    // At the end when `after` is not in the list.
    void addChildWithAutoPositionAfterNode(Node* after, Node* node);

    void removeChildWithAutoPosition(Node* node);
    // Both also drop queued factories.
    void removeChildrenWithAutoPosition(const std::vector<std::string>& names);
    void removeChildrenWithAutoPositionExclude(const std::vector<std::string>& names);
    void resetAndRemoveAllChildren();

    // Call after changing a child's size. Keeps the distance scrolled from the top.
    void repositionChildren();

    bool isChildWithNameExistOrInStack(const std::string& name) const;
    Node* getAutopositionChildWithName(const std::string& name) const;
    // In display order.
    const Children& getAutopositionChildren() const { return _children; }
    size_t getPendingCount() const { return _pending.size(); }
    float getTotalHeight() const { return _total_height; }
    int getColumns() const { return _columns; }

    // Starts a load-more pass if the list is pulled far enough past its end.
    void initCallbackIfNeed();
    // Ends the pass, once the next page is added or has failed.
    void finishDownloading();
    bool isLoading() const { return _is_loading; }

    // A child that its owner places. It too is hidden and shown by where it is.
    using ScrollView::addChild;
    void addChild(Node* child, int zOrder) override;
    void update(float seconds) override;
    void onTouchEnded(const Touch& touch) override;

    std::function<void(DynamicLoadingScrollView*)> need_scroll_callback;
    bool _load_disabled = false;
    // Room kept below the content.
    float _bottom_inset = 0;

private:
    bool holds(const Node* node) const;
    void insert(Children::const_iterator position, Node* node);
    // Says whether a built child went.
    bool removeNamed(const std::function<bool(const std::string&)>& test);

    void forgetPlaces();
    void placeNewChildren(Size container);
    // The cell's lower-left corner, from the container's top-left one.
    Vec2 takeNextCell(Size child);
    float contentHeight() const;
    void setContainerY(float y);
    // Nothing moves on screen.
    void growAtBottom(float distance);

    bool needsMoreChildren() const;
    void updateVisibility();
    void removeLoader();

    int _columns = 1;
    float _hor_indent = 0;
    float _vert_indent = 0;
    float _total_height = 0;
    int _column_index = 0;
    bool _is_loading = false;
    Node* _loader = nullptr;
    Children _children;
    // How many of them have a place. A child's enter hook may have the list laid out before it is placed itself.
    size_t _placedCount = 0;
    std::vector<Weak<Node>> _inSight;
    std::vector<Weak<Node>> _unlisted;
    std::deque<NamedFactory> _pending;
};

}  // namespace zorvic
