/*
 * Draws a seek bar from two full-length lines, one over the other, and moves a ball along it. The
 * upper line sits in a clipping layout whose width follows the progress, so filling the bar
 * uncovers that line and does not stretch it. Touches go from touchCallback through startsDrag to
 * slideTo, which turns the point into a progress, while code enters by setProgress. Both paths
 * meet in the virtual setProgressInner, where a subclass can refuse a value.
 */
#include "ui/widgets/player/playback_slider.h"

#include "engine/render/nine_patch.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

// Scaled as a whole, so that its round ends stay round at any thickness.
NinePatch* createLine(float thickness) {
    NinePatch* line = NinePatch::create("personal_plan/progress_empty_white.png");
    line->setAnchorPoint(Anchor::BottomLeft);
    fitHeight(line, thickness);
    return line;
}

void setLineWidth(Node* line, float width) {
    // Content size is counted before scaling: at a scale of 0.5, a shown width of 100 needs 200
    // here.
    line->setContentSize({width / line->getScaleX(), line->getHeight()});
}

void paint(Node* node, Color color) {
    node->setColor(color);
    node->setOpacity(color.a);
}

}  // namespace

PlaybackSlider* PlaybackSlider::create(float lineThickness, float ballSize) {
    PlaybackSlider* slider = createInitialized<PlaybackSlider>();
    slider->initUI(lineThickness, ballSize);
    return slider;
}

void PlaybackSlider::initUI(float lineThickness, float ballSize) {
    _lineBackground = createLine(lineThickness);
    _lineForeground = createLine(lineThickness);
    _fillClip = Layout::create({0, lineThickness});
    _fillClip->setClippingEnabled(true);
    _fillClip->addChild(_lineForeground);
    _ball = picture("slider_control.png", ballSize);
    addChild(_lineBackground);
    addChild(_fillClip);
    addChild(_ball);

    setTouchEnabled(true);
    setTouchCallback([this](Widget*, TouchEvent event) { touchCallback(event); });
    // Qualified, so that a subclass's override does not run before the subclass has built its own
    // parts.
    PlaybackSlider::setContentSize(getContentSize());
}

void PlaybackSlider::setProgress(float progress) {
    if (!_isDragging) setProgressInner(progress);
}

void PlaybackSlider::setProgressInner(float progress) {
    // Not std::clamp, which lets NaN through.
    _progress = progress > 0 ? std::min(progress, 1.f) : 0;
    showProgress();
}

void PlaybackSlider::setProgressBallColor(Color color) {
    paint(_ball, color);
}

void PlaybackSlider::setProgressLineBackgroundColor(Color color) {
    paint(_lineBackground, color);
}

void PlaybackSlider::setProgressLineForegroundColor(Color color) {
    paint(_lineForeground, color);
}

void PlaybackSlider::setContentSize(Size size) {
    Widget::setContentSize(size);
    // Covers a size that is set before initUI has made the children.
    if (!_ball) return;
    setLineWidth(_lineBackground, size.width);
    setLineWidth(_lineForeground, size.width);
    const float lineBottom = (size.height - _fillClip->getHeight()) / 2;
    _lineBackground->setPositionY(lineBottom);
    _fillClip->setPositionY(lineBottom);
    showProgress();
}

Rect PlaybackSlider::getBallBox() const {
    return _ball->getBoundingBox();
}

void PlaybackSlider::showProgress() {
    const float filled = getWidth() * _progress;
    const float radius = _ball->getScaledSize().height / 2;
    _fillClip->setContentSize({filled, _fillClip->getHeight()});
    // The ball stays within the ends: with a width of 200 and a radius of 15, its centre runs from
    // 15 to 185. On a bar narrower than the ball the radius wins, a case in which std::clamp would
    // be undefined.
    _ball->setPosition(std::max(radius, std::min(filled, getWidth() - radius)), getHeight() / 2);
}

void PlaybackSlider::touchCallback(TouchEvent event) {
    // The copy lives on if the callback replaces the member. When a drag ends, the callback still
    // runs with _isDragging set, so a setProgress call from it changes nothing.
    if (const auto callback = touch_callback) callback(this, event);
    if (event == TouchEvent::Began) {
        _isDragging = startsDrag(getTouchBeganPosition());
        // A list around the slider must not take the drag over.
        setPropagateTouchEvents(!_isDragging);
        // A tap without a move seeks too.
        if (_isDragging) slideTo(getTouchBeganPosition());
    } else if (event == TouchEvent::Moved) {
        if (_isDragging) slideTo(getTouchMovePosition());
    } else {
        _isDragging = false;
    }
}

bool PlaybackSlider::startsDrag(Vec2 worldPoint) const {
    if (_touch_mode == TouchMode::BallOnly) return getBallBox().contains(convertToNodeSpace(worldPoint));
    return _touch_mode == TouchMode::Anywhere;
}

void PlaybackSlider::slideTo(Vec2 worldPoint) {
    if (getWidth() <= 0) return;
    setProgressInner(convertToNodeSpace(worldPoint).x / getWidth());
    if (const auto callback = slide_callback) callback(_progress);
}

}  // namespace zorvic
