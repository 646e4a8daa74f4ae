#pragma once

#include <array>

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace zorvic {

class Node;
class Sprite;

// The three pictures of a jigsaw piece: the end with the socket, a body that stretches, and the end with the knob. They
// are children of the node given, which owns them. UI thread.
class JigsawShape {
public:
    explicit JigsawShape(Node* parent);

    // Of both ends together.
    float endsWidth(float height) const;
    void fit(Size size) const;
    void setColor(Color color) const;
    std::array<Sprite*, 3> parts() const { return {_back, _body, _head}; }

private:
    Sprite* _back;
    Sprite* _body;
    Sprite* _head;
};

}  // namespace zorvic
