#pragma once

#include "engine/widgets/layout.h"

namespace zorvic {

class Label;
class Sprite;

// A percentage as a ring with the number inside, and a picture of completion from 100 on. Empty until the first
// setPercent. UI thread.
class CircleProgress : public Layout {
public:
    struct Style {
        Color progressColor;
        Color labelColor;
        std::string fontName;
        float fontSize = 0;
        // How dark the inside of the ring is, 0 to 1.
        float centerAlpha = 0;
    };

    static CircleProgress* create(float diameter, Style style);

    void setPercent(float percent);
    void setPercentLabelVisible(bool visible);

private:
    Sprite* addPicture(const std::string& file);
    void createRing();

    Style _style;
    Sprite* _progressSprite = nullptr;
    Label* _percentLabel = nullptr;
};

}  // namespace zorvic
