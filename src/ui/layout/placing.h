#pragma once

// Putting nodes in their places. Sizes are taken with each node's scale. UI thread.
//
//     Label* title = pin(card, boldLabel(name, QVFontSize::getM()), Anchor::TopLeft, {indent(2), -indent(2)});
//     place(card, picture("star.png", dp(32)), Anchor::Left, {rightOf(title) + indent(), middleOf(title)});

#include <functional>
#include <vector>

#include "engine/widgets/layout.h"

namespace zorvic {

// The edges and the vertical middle of a node, in its parent's space.
float leftOf(const Node* node);
float rightOf(const Node* node);
float topOf(const Node* node);
float bottomOf(const Node* node);
float middleOf(const Node* node);

// Gives the node that anchor and puts it at `position`. Also right for layers, which ignore their anchor.
void moveTo(Node* node, Vec2 anchor, Vec2 position);

// Adds the node to `parent` with its anchor at `position`, and returns it.
template <class T>
T* place(Node* parent, T* node, Vec2 anchor, Vec2 position) {
    moveTo(node, anchor, position);
    parent->addChild(node);
    return node;
}

// Adds the node with its anchor on the same point of the parent (its centre, a corner, a side), moved by `offset`.
template <class T>
T* pin(Node* parent, T* node, Vec2 anchor = Anchor::Center, Vec2 offset = {}) {
    return place(parent, node, anchor, parent->getContentSize().at(anchor) + offset);
}

template <class T>
T* named(std::string name, T* node) {
    node->setName(std::move(name));
    return node;
}

// Uniform scales. A node without a size is left alone.
void fitHeight(Node* node, float height);
void fitWidth(Node* node, float width);
void fitInside(Node* node, Size box);
// Like fitWidth, but never enlarges.
void shrinkToWidth(Node* node, float width);
// Each side on its own.
void stretchTo(Node* node, Size size);

enum class Align { Left, Center, Right };

// Adds the nodes one under another from the parent's top edge, `gap` apart, and returns the height they take. A scroll
// view's container is given that height. Here and below, null nodes are skipped.
float stackDown(Node* parent, const std::vector<Node*>& nodes, float gap = 0, Align align = Align::Center);
// A new layout, `width` wide (0: as its widest node) and as high as the stacked nodes.
Layout* column(float width, const std::vector<Node*>& nodes, float gap = 0, Align align = Align::Center);
// A new layout that just holds the nodes side by side, centred vertically.
Layout* row(const std::vector<Node*>& nodes, float gap = 0);
// Empty room in a column or a row.
Node* spacer(float height);
Node* horizontalSpacer(float width);
// A new layout around the node with those margins on both sides.
Layout* padded(Node* node, float horizontal, float vertical);

// For a block whose children were placed downwards from y = 0: gives it that height and lifts them into it.
void liftIntoHeight(Node* block, float height);

// Makes any node tappable. A widget takes the tap itself; another node gets a touch area of its present size, which is
// returned.
Widget* onTap(Node* node, std::function<void()> callback);

}  // namespace zorvic
