/*
 * Gives the renderer two callbacks, one drawing the stencil and one the node's own tree, to
 * combine. The stencil is held by a Ref and, when it has no parent, also placed under the holder.
 */
#include "engine/render/clipping_node.h"

#include "engine/render/renderer.h"

namespace zorvic {
namespace {

// Keeps the stencil in the tree, where it runs its actions and asks for redraws, without showing it.
class StencilHolder : public Node {
    void drawTree(Renderer&, const Affine&) override {}
};

}  // namespace

ClippingNode::ClippingNode() : _holder(createInitialized<StencilHolder>()) {
    addPart(_holder);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = createInitialized<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    _holder->removeAllChildren();
    _stencil = stencil;
    // A stencil that already has a parent stays there, and is just drawn from here with this
    // node's transform.
    if (stencil && !stencil->getParent()) _holder->addChild(stencil);
    setNeedsRedraw();
}

void ClippingNode::setAlphaThreshold(float threshold) {
    change(_alphaThreshold, threshold);
}

void ClippingNode::setInverted(bool inverted) {
    change(_inverted, inverted);
}

void ClippingNode::drawTree(Renderer& renderer, const Affine& toWorld) {
    if (!_stencil) return Node::drawTree(renderer, toWorld);
    // Visits the stencil directly, since going through the holder would draw nothing.
    renderer.drawStencilled([&] { _stencil->visit(renderer, toWorld); }, _alphaThreshold, _inverted,
                            [&] { Node::drawTree(renderer, toWorld); });
}

}  // namespace zorvic
