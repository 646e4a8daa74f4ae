#pragma once

#include "engine/widgets/widget.h"

namespace zorvic {

// A bar with a ball that the finger drags from 0 to a maximum (100 by default); touch is on. The bars stretch to the
// content size with their ends kept.
class Slider : public Widget {
public:
    enum class Event { BallDown, PercentChanged, BallUp, BallCancelled };

    static Slider* create();

    void loadBarTexture(const std::string& file);
    void loadProgressBarTexture(const std::string& file);
    void loadBallTextures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    // For tinting.
    Node* getBar() const;
    Node* getProgressBar() const;
    Node* getBall() const;
    // The ball's scale at rest; while held without a pressed picture it is larger by the zoom (0.1 by default).
    void setSlidBallNormalRendererScale(float scaleX, float scaleY);
    void setZoomScale(float zoom);

    // Raises no event.
    void setPercent(int percent);
    int getPercent() const;
    void setMaxPercent(int maximum);
    int getMaxPercent() const;
    void onEvent(std::function<void(Event)> callback);
};

}  // namespace zorvic
