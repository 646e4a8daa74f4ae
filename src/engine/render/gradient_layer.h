#pragma once

#include "engine/scene/layer.h"

namespace zorvic {

// A rectangle that runs from one colour and alpha to another along a direction.
class GradientLayer : public Layer {
public:
    // Of the visible size; by default from the top down.
    static GradientLayer* create(Color start, Color end, Vec2 direction = {0, -1});

    void setColors(Color start, Color end);
    void setDirection(Vec2 direction);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Color _start;
    Color _end;
    Vec2 _direction{0, -1};
};

}  // namespace zorvic
