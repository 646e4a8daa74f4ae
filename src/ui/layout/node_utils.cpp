/*
 * Splits label text to a width, builds simple nodes, and applies actions, opacity and touch
 * cancels to whole subtrees. Most subtree operations share one recursive walk; the touch cancel
 * has its own, since it must stop at hidden nodes. A node prepared by makeFadeable starts hidden
 * and transparent, which is the state from which fadeVisible can bring it in.
 */
#include "ui/layout/node_utils.h"

#include <numbers>

#include "base/utf8.h"
#include "engine/actions/actions.h"
#include "engine/input/touch_dispatcher.h"

namespace zorvic::Utils {
namespace {

template <class Visit>
void forSubtree(Node* node, const Visit& visit) {
    for (Node* child : node->getChildren()) forSubtree(child, visit);
    visit(node);
}

}  // namespace

std::string fixLabel(Label* label, int width, bool byWords) {
    const std::string whole = label->getString();
    size_t shown = 0;
    size_t end = 0;
    // Starting past the first character keeps a leading space from being taken for the end of a
    // word, so " two three" is first tried as " two".
    if (!whole.empty()) utf8::next(whole, end);
    label->setString("");
    while (label->getWidth() < width && end < whole.size()) {
        if (byWords) end = std::min(whole.find(' ', end), whole.size());
        label->setString(whole.substr(0, end));
        // Leaving before `shown` moves drops the word that did not fit. With "one two" and room
        // for "one", `shown` stays 3 and " two" is returned. If the first word is too wide, the
        // label ends up empty.
        if (byWords && label->getWidth() > width) break;
        shown = end;
        // Steps over the space just found, so that the next search finds the following one; by
        // characters, it adds one character.
        if (end < whole.size()) utf8::next(whole, end);
    }
    // The label may still hold the attempt that was too wide.
    label->setString(whole.substr(0, shown));
    return whole.substr(shown);
}

DrawNode* createDrawNode(int degrees, float radius, Color color) {
    // The centre comes first and the arc follows in steps of one degree, both ends included: 90
    // degrees give 91 arc points.
    std::vector<Vec2> points{Vec2()};
    for (int degree = 0; degree <= degrees; ++degree) {
        const auto angle = static_cast<float>(degree * std::numbers::pi / 180);
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    DrawNode* sector = DrawNode::create();
    sector->drawPolygon(points, color);
    return sector;
}

ScrollView* createScrollView(ScrollView::Direction direction, Size size) {
    ScrollView* view = ScrollView::create();
    view->setDirection(direction);
    view->setBounceEnabled(true);
    view->setContentSize(size);
    return view;
}

void runActionRecursive(Node* node, const Action& action) {
    forSubtree(node, [&](Node* each) { each->runAction(action); });
}

void setOpacityRecursive(Node* node, int opacity) {
    forSubtree(node, [=](Node* each) { each->setOpacity(opacity); });
}

void stopAllActionsInParentAndChildrensRecursive(Node* node) {
    forSubtree(node, [](Node* each) { each->stopAllActions(); });
}

void stopAllActionsInParentAndChildrensRecursiveByTag(Node* node, int tag) {
    forSubtree(node, [=](Node* each) { each->stopActionByTag(tag); });
}

void makeFadeable(Node* node) {
    cascadeOpacityRecursive(node);
    node->setOpacity(0);
    node->setVisible(false);
}

void cascadeOpacityRecursive(Node* node) {
    forSubtree(node, [](Node* each) { each->setCascadeOpacityEnabled(true); });
}

void fadeVisible(Node* node, bool visible, float seconds) {
    // A fade-out still under way would otherwise hide the node after it was shown again. Only this
    // node's actions stop, not its children's.
    node->stopAllActions();
    if (visible) node->setVisible(true);
    // Hiding waits for the fade to end, so the node stays in view while it fades.
    node->runAction(visible ? act::fadeIn(seconds) : act::sequence({act::fadeOut(seconds), act::hide()}));
}

void sendCancelTouchEventRecursive(Node* node) {
    // Testing before the descent leaves out the whole subtree of a hidden node, even where its
    // children are marked visible.
    if (!node->isRunning() || !node->isVisible()) return;
    // A copy, since a cancel handler may remove nodes.
    for (Node* child : node->getChildrenAndParts()) sendCancelTouchEventRecursive(child);
    TouchDispatcher::sendGraphPriorityListenersCancelEvent(node);
}

}  // namespace zorvic::Utils
