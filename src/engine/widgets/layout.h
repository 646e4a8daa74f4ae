#pragma once

#include "engine/widgets/widget.h"

namespace zorvic {

// A widget that holds others, anchored at its lower-left corner, with an optional background that follows its opacity.
class Layout : public Widget {
public:
    Layout();
    static Layout* create(Size size = {});

    // A transparent colour means no background.
    void setBackgroundColor(Color color);
    Color getBackgroundColor() const { return _backgroundColor; }
    void setBackgroundGradient(Color start, Color end, Vec2 direction = {0, -1});

    void setClippingEnabled(bool enabled);
    bool isClippingChildren() const override { return _clips; }
    void setContentSize(Size size) override;

private:
    void setBackground(Node* background);

    Node* _background = nullptr;
    Color _backgroundColor;
    bool _clips = false;
};

}  // namespace zorvic
