#pragma once

#include "engine/scene/node.h"

namespace zorvic {

// A smooth rounded rectangle of the content size with an optional outline inside its edge, anchored at its centre. It
// needs no texture and is sharp at any scale: the way to draw buttons, cards and discs.
class RoundedBox : public Node {
public:
    struct Corners {
        bool bottomLeft = true, topLeft = true, topRight = true, bottomRight = true;

        bool operator==(const Corners&) const = default;
    };

    RoundedBox();
    static RoundedBox* create(Size size, float radius, Color fill);

    void setRadius(float radius);
    void setRoundedCorners(Corners corners);
    void setFill(Color fill);
    Color getFill() const { return _fill; }
    void setBorder(float width, Color color);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    float _radius = 0;
    Corners _corners;
    Color _fill = Color::White;
    float _borderWidth = 0;
    Color _border;
};

}  // namespace zorvic
