#pragma once

#include "engine/scene/node.h"

namespace zorvic {

// A smooth rounded rectangle of the content size with an optional outline inside its edge, anchored at its centre. It
// needs no texture of its own and batches with sprites and text: the way to draw buttons, cards and discs.
class RoundedBox : public Node {
public:
    struct Corners {
        bool bottomLeft = true, topLeft = true, topRight = true, bottomRight = true;
    };

    RoundedBox();
    static RoundedBox* create(Size size, float radius, Color fill);

    void setRadius(float radius);
    void setRoundedCorners(Corners corners);
    void setFill(Color fill);
    void setBorder(float width, Color color);
};

}  // namespace zorvic
