/*
 * Turns a finger's place along a bar into a whole number from 0 to a maximum and shows it with a
 * filled strip and a ball. Touches pass through `follow`, which converts the point to a share of
 * the width and calls setPercent; that clamps the value and lays the parts out again. Changes from
 * code take the same path but raise no event. The ball's picture and scale depend on the held and
 * enabled state and are refreshed separately from the layout.
 */
#include "engine/widgets/slider.h"

#include "engine/render/texture_cache.h"

namespace zorvic {

Slider::Slider() : _bar(autorelease(new NinePatch)), _progressBar(autorelease(new NinePatch)), _ball(Sprite::create()) {
    for (NinePatch* bar : {_bar, _progressBar}) {
        bar->setAnchorPoint(Anchor::BottomLeft);
        addPart(bar);
    }
    addPart(_ball);
    setTouchEnabled(true);
    // A scroll view around the slider takes over touches only from widgets that propagate them, so
    // this keeps the drag with the ball.
    setPropagateTouchEvents(false);
}

Slider* Slider::create() {
    return createInitialized<Slider>();
}

void Slider::loadBarTexture(const std::string& file) {
    Texture* texture = TextureCache::load(file);
    _bar->setTexture(texture);
    if (texture && getContentSize() == Size()) setContentSize(texture->getSize());
}

void Slider::loadProgressBarTexture(const std::string& file) {
    _progressBar->setTexture(TextureCache::load(file));
}

void Slider::loadBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    _ballNormal = TextureCache::load(normal);
    _ballPressed = TextureCache::load(pressed);
    _ballDisabled = TextureCache::load(disabled);
    onStateChanged();
}

void Slider::setSlidBallNormalRendererScale(float scaleX, float scaleY) {
    _ballScale = {scaleX, scaleY};
    onStateChanged();
}

void Slider::setPercent(int percent) {
    _percent = std::clamp(percent, 0, _maxPercent);
    layOut();
}

void Slider::setMaxPercent(int maximum) {
    _maxPercent = std::max(maximum, 0);
    // Clamps the value to the new maximum: 80 becomes 50 when the maximum drops to 50.
    setPercent(_percent);
}

void Slider::setContentSize(Size size) {
    Widget::setContentSize(size);
    layOut();
}

bool Slider::hitTest(Vec2 worldPoint) const {
    // The ball's box counts too, as it can extend beyond the bar.
    return Widget::hitTest(worldPoint) || _ball->getWorldBox().contains(worldPoint);
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    // Sent before `follow`, so BallDown precedes the first PercentChanged.
    raise(Event::BallDown);
    follow(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    if (isHeld() && isEnabled()) follow(touch);
}

void Slider::onTouchEnded(const Touch& touch) {
    // Without a held ball there was no BallDown to match, so no BallUp follows.
    if (!isHeld()) return;
    Widget::onTouchEnded(touch);
    raise(Event::BallUp);
}

void Slider::onTouchCancelled(const Touch* touch) {
    if (!isHeld()) return;
    Widget::onTouchCancelled(touch);
    raise(Event::BallCancelled);
}

void Slider::onStateChanged() {
    // The ball stays held when the finger strays from the bar.
    const bool held = isHeld() && isEnabled();
    const Ref<Texture>& special = held ? _ballPressed : isEnabled() ? _ballNormal : _ballDisabled;
    // A missing pressed or disabled picture falls back to the normal one.
    _ball->setTexture(special ? special.get() : _ballNormal.get());
    const float zoom = held && !_ballPressed ? _zoom : 0;
    _ball->setScale(_ballScale.x + zoom, _ballScale.y + zoom);
}

void Slider::layOut() {
    const Size size = getContentSize();
    // Multiplying by the float width first avoids integer division: 30 of 120 on a width of 200
    // fills 50.
    const float filled = _maxPercent > 0 ? size.width * _percent / _maxPercent : 0;
    _bar->setContentSize(size);
    _progressBar->setContentSize({filled, size.height});
    _ball->setPosition(filled, size.height / 2);
}

void Slider::follow(const Touch& touch) {
    if (getWidth() <= 0) return;
    const int before = _percent;
    const float share = std::clamp(convertToNodeSpace(touch.location).x / getWidth(), 0.f, 1.f);
    // Rounds to the nearest step: a share of 0.255 with a maximum of 10 gives 3.
    setPercent(static_cast<int>(std::lround(share * _maxPercent)));
    if (_percent != before) raise(Event::PercentChanged);
}

void Slider::raise(Event event) {
    if (const auto callback = _eventCallback) callback(event);
}

}  // namespace zorvic
