#pragma once

#include "engine/render/nine_patch.h"
#include "engine/render/sprite.h"
#include "engine/widgets/widget.h"

namespace zorvic {

// A bar with a ball that the finger drags from 0 to a maximum (100 by default); touch is on. The bars stretch to the
// content size with their ends kept.
class Slider : public Widget {
public:
    enum class Event { BallDown, PercentChanged, BallUp, BallCancelled };

    Slider();
    static Slider* create();

    // A slider without a size takes the bar's.
    void loadBarTexture(const std::string& file);
    void loadProgressBarTexture(const std::string& file);
    void loadBallTextures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    // For tinting.
    Node* getBar() const { return _bar; }
    Node* getProgressBar() const { return _progressBar; }
    Node* getBall() const { return _ball; }
    // The ball's scale at rest; while held without a pressed picture it is larger by the zoom (0.1 by default).
    void setSlidBallNormalRendererScale(float scaleX, float scaleY);
    void setZoomScale(float zoom) { _zoom = zoom; }

    // Raises no event.
    void setPercent(int percent);
    int getPercent() const { return _percent; }
    void setMaxPercent(int maximum);
    int getMaxPercent() const { return _maxPercent; }
    void onEvent(std::function<void(Event)> callback) { _eventCallback = std::move(callback); }

    void setContentSize(Size size) override;
    bool hitTest(Vec2 worldPoint) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch* touch) override;

protected:
    void onStateChanged() override;

private:
    void layOut();
    void follow(const Touch& touch);
    void raise(Event event);

    NinePatch* _bar;
    NinePatch* _progressBar;
    Sprite* _ball;
    Ref<Texture> _ballNormal;
    Ref<Texture> _ballPressed;
    Ref<Texture> _ballDisabled;
    Vec2 _ballScale{1, 1};
    float _zoom = 0.1f;
    int _percent = 0;
    int _maxPercent = 100;
    std::function<void(Event)> _eventCallback;
};

}  // namespace zorvic
