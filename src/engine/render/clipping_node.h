#pragma once

#include "engine/scene/node.h"

namespace zorvic {

// Shows its children only where its stencil, a node that it owns and places in its own space, draws. For a plain
// rectangle, a Layout with clipping is cheaper.
class ClippingNode : public Node {
public:
    ClippingNode();
    // Without a stencil nothing is cut off.
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil; }
    // Stencil pixels at or below this alpha (0 to 1) do not count.
    void setAlphaThreshold(float threshold);
    void setInverted(bool inverted);

protected:
    void drawTree(Renderer& renderer, const Affine& toWorld) override;

private:
    Node* _holder;
    Ref<Node> _stencil;
    float _alphaThreshold = 0.5f;
    bool _inverted = false;
};

}  // namespace zorvic
