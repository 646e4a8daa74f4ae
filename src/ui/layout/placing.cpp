/*
 * Measures, scales and positions nodes, and builds columns, rows and margins from them. Stacks and
 * rows first add up the scaled sizes of their nodes, then place each node and advance by its size
 * and the gap. Nodes must therefore have their final size and scale before they are handed over; a
 * later change does not move their neighbours. The y axis points up, so stacking goes from the top
 * edge towards smaller y.
 */
#include "ui/layout/placing.h"

#include "engine/scene/layer.h"
#include "engine/widgets/scroll_view.h"

namespace zorvic {
namespace {

float shareOfWidth(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}

// The length along one side of the nodes put end to end, and the greatest of their lengths along it.
float summed(const std::vector<Node*>& nodes, float Size::*side, float gap) {
    float sum = 0;
    int count = 0;
    for (const Node* node : nodes) {
        // The gap is added from the second non-null node on: heights 10 and 20 with gap 5 give 35,
        // and a null between them changes nothing.
        if (node) sum += node->getScaledSize().*side + (count++ > 0 ? gap : 0);
    }
    return sum;
}

float greatest(const std::vector<Node*>& nodes, float Size::*side) {
    float most = 0;
    for (const Node* node : nodes) {
        if (node) most = std::max(most, node->getScaledSize().*side);
    }
    return most;
}

Node* createRoom(Size size) {
    Node* room = Node::create();
    room->setContentSize(size);
    return room;
}

}  // namespace

float leftOf(const Node* node) {
    return node->getBoundingBox().left();
}
float rightOf(const Node* node) {
    return node->getBoundingBox().right();
}
float topOf(const Node* node) {
    return node->getBoundingBox().top();
}
float bottomOf(const Node* node) {
    return node->getBoundingBox().bottom();
}
float middleOf(const Node* node) {
    return node->getBoundingBox().center().y;
}

void moveTo(Node* node, Vec2 anchor, Vec2 position) {
    node->setAnchorPoint(anchor);
    // A layer is positioned by its bottom-left corner, so the anchor's share of its size is taken
    // off: a 100x40 layer centred on (200, 200) goes to (150, 180). The scale counts here, so set
    // it first.
    node->setPosition(dynamic_cast<Layer*>(node) ? position - node->getScaledSize().at(anchor) : position);
}

void fitHeight(Node* node, float height) {
    // The new scale replaces the old one instead of multiplying it. The test avoids a division by
    // zero.
    if (node->getHeight() > 0) node->setScale(height / node->getHeight());
}

void fitWidth(Node* node, float width) {
    if (node->getWidth() > 0) node->setScale(width / node->getWidth());
}

void fitInside(Node* node, Size box) {
    const Size size = node->getContentSize();
    // The smaller ratio keeps both sides inside: 200x100 in a 100x100 box gets scale 0.5.
    if (size.width > 0 && size.height > 0) node->setScale(std::min(box.width / size.width, box.height / size.height));
}

void shrinkToWidth(Node* node, float width) {
    // Capping the target at the node's own width caps the scale at 1: 300 asked of a 200-wide node
    // gives 200. A negative width counts as 0.
    fitWidth(node, std::clamp(width, 0.f, std::max(node->getWidth(), 0.f)));
}

void stretchTo(Node* node, Size size) {
    const Size own = node->getContentSize();
    if (own.width > 0 && own.height > 0) node->setScale(size.width / own.width, size.height / own.height);
}

float stackDown(Node* parent, const std::vector<Node*>& nodes, float gap, Align align) {
    const float height = summed(nodes, &Size::height, gap);
    Size area = parent->getContentSize();
    if (auto* view = dynamic_cast<ScrollView*>(parent)) {
        view->setInnerContainerSize({area.width, height});
        // The size is read back because the nodes hang from the container's actual top edge, which
        // may differ from the height asked for.
        area = view->getInnerContainerSize();
    }
    const Vec2 anchor{shareOfWidth(align), 1};
    Vec2 next = area.at(anchor);
    for (Node* node : nodes) {
        // In an area 100 high, heights 30 and 20 with gap 10 put the top edges at 100 and 60. The
        // gap taken off after the last node affects nothing, as the returned height was summed
        // beforehand.
        if (node) next.y -= place(parent, node, anchor, next)->getScaledSize().height + gap;
    }
    return height;
}

Layout* column(float width, const std::vector<Node*>& nodes, float gap, Align align) {
    // The height is the same sum that stackDown uses, so the last node ends on the bottom edge.
    Layout* block =
        Layout::create({width > 0 ? width : greatest(nodes, &Size::width), summed(nodes, &Size::height, gap)});
    stackDown(block, nodes, gap, align);
    return block;
}

Layout* row(const std::vector<Node*>& nodes, float gap) {
    Layout* block = Layout::create({summed(nodes, &Size::width, gap), greatest(nodes, &Size::height)});
    float x = 0;
    for (Node* node : nodes) {
        // The left anchor is at mid-height, which centres nodes of different heights on one line.
        if (node) x += pin(block, node, Anchor::Left, {x, 0})->getScaledSize().width + gap;
    }
    return block;
}

Node* spacer(float height) {
    // The zero width keeps a spacer from widening its column. The column's gap still applies on
    // both sides: spacer(20) with gap 5 parts its neighbours by 30.
    return createRoom({0, height});
}
Node* horizontalSpacer(float width) {
    return createRoom({width, 0});
}

Layout* padded(Node* node, float horizontal, float vertical) {
    const Size size = node->getScaledSize();
    Layout* frame = Layout::create({size.width + 2 * horizontal, size.height + 2 * vertical});
    pin(frame, node);
    return frame;
}

void liftIntoHeight(Node* block, float height) {
    block->setContentSize({block->getWidth(), height});
    // A child at y = -30 in a block 100 high moves to 70. Each call lifts the children again, so
    // call it once, after they are all placed.
    for (Node* child : block->getChildren()) child->setPositionY(child->getPositionY() + height);
}

Widget* onTap(Node* node, std::function<void()> callback) {
    auto* area = dynamic_cast<Widget*>(node);
    // The area takes the unscaled size, since as a child it already follows the node's scale. It
    // does not grow with the node later.
    if (!area) area = pin(node, Layout::create(node->getContentSize()));
    area->onTap(std::move(callback));
    return area;
}

}  // namespace zorvic
