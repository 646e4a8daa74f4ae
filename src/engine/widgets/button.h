#pragma once

#include "engine/text/label.h"
#include "engine/widgets/widget.h"

namespace zorvic {

// A widget with a picture for each state and a centred title; touch is on. It has its normal picture's size until it is
// given another. Its tint reaches the pictures, not the title.
class Button : public Widget {
public:
    Button();
    // A state without a picture shows the normal one.
    static Button* create(const std::string& normal = {}, const std::string& pressed = {},
                          const std::string& disabled = {});

    void loadTextures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file);
    // Whether a size other than the picture's keeps its corners.
    void setNineSliceEnabled(bool enabled);
    void setCapInsets(const Rect& centre);
    // How much a button without a pressed picture grows while held.
    void setZoomScale(float zoom);

    void setTitle(const std::string& text, const std::string& font, float fontSize, Color color);
    void setTitleText(const std::string& text);
    // Never null.
    Label* getTitleLabel();
};

}  // namespace zorvic
