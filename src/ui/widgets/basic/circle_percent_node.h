#pragma once

#include "engine/scene/node.h"

namespace zorvic {

// A ring whose arc, clockwise from the top, shows a percentage. Square, anchored at its centre, and empty until
// setPercent. UI thread.
class CirclePercentNode : public Node {
public:
    static CirclePercentNode* create(Size size);
    void initUI(Size size);

    // A white text colour puts a dark disc under the ring. The dezozave style is thinner, always green, and stays a
    // ring at 100, where the other becomes the finished picture.
    void setPercent(int percent, Color textColor, bool showText, bool dezozaveStyle);
    // As cards show it: without a figure, and hidden below 1.
    void showProgress(int percent);
};

}  // namespace zorvic
