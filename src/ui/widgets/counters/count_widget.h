#pragma once

#include "engine/widgets/widget.h"

namespace zorvic {

// A number of two digits in two cells, whose digits roll upwards when it changes. UI thread.
class CountWidget : public Widget {
public:
    // `background` is the picture of a cell.
    static CountWidget* create(float height, int value, const std::string& background, Color digitColor);
    using Widget::init;
    bool init(float height, int value, const std::string& background, Color digitColor);

    // With `fade` the whole counter fades away a little later.
    void updateValue(int value, bool fade);
    bool isClippingChildren() const override { return _clipping; }

    bool _clipping = true;

private:
    Node* addCell(Vec2 side, const std::string& background);
    Node* addDigit(Node* cell, char digit) const;
    void roll(Node* cell, char digit) const;

    Node* _leftCell = nullptr;
    Node* _rightCell = nullptr;
    Color _digitColor;
    float _fontSize = 1;
};

}  // namespace zorvic
