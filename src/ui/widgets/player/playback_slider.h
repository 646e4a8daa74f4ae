#pragma once

#include "engine/widgets/widget.h"

namespace zorvic {

class Layout;
class NinePatch;
class Sprite;

// A seek bar: a thin line, its filled part and a ball that the learner drags. Progress runs from 0 to 1. It has no size
// until the owner sets one. UI thread.
class PlaybackSlider : public Widget {
public:
    // Where a touch starts a drag.
    enum class TouchMode { Anywhere, BallOnly, Nowhere };

    static PlaybackSlider* create(float lineThickness, float ballSize);

    // Ignored during a drag, unlike setProgressInner.
    void setProgress(float progress);
    virtual void setProgressInner(float progress);
    float getProgress() const { return _progress; }
    bool isDragging() const { return _isDragging; }

    void setProgressBallColor(Color color);
    void setProgressLineBackgroundColor(Color color);
    void setProgressLineForegroundColor(Color color);
    void setContentSize(Size size) override;

    TouchMode _touch_mode = TouchMode::Anywhere;
    // Gets the progress after each move that the learner makes.
    std::function<void(float)> slide_callback = [](float) {};
    // Hears every touch event before the slider handles it.
    TouchCallback touch_callback = [](Widget*, TouchEvent) {};

protected:
    void initUI(float lineThickness, float ballSize);
    Rect getBallBox() const;

private:
    void touchCallback(TouchEvent event);
    bool startsDrag(Vec2 worldPoint) const;
    void slideTo(Vec2 worldPoint);
    void showProgress();

    Sprite* _ball = nullptr;
    Layout* _fillClip = nullptr;
    NinePatch* _lineBackground = nullptr;
    NinePatch* _lineForeground = nullptr;
    float _progress = 0;
    bool _isDragging = false;
};

}  // namespace zorvic
