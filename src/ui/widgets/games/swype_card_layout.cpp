/*
 * Runs a single card that is answered by a drag or by buttons. showCard installs the card with its
 * three actions; a touch drags it, and on release dropCard either hands over to moveLeft or
 * moveRight or sends the card back to the middle. The buttons call the same move functions, so
 * both ways of answering end in flyOff. An allowed action clears _card before its callback runs,
 * and the methods that touch the card depend on that null to ignore input until the next showCard.
 */
#include "ui/widgets/games/swype_card_layout.h"

#include "engine/render/nine_patch.h"
#include "ui/navigation/scene_manager.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

// Shared by the fades and glides, so that stopCard halts them together and leaves differently
// tagged actions of the content running.
constexpr int kCardActionTag = 4587;
constexpr float kAnimationSeconds = 0.4f;
constexpr float kMaxTiltDegrees = 15;
// Design points from the middle at which a released card counts as an answer.
constexpr float kSwipeDistance = 50;

float spacing() {
    return indent(2);
}

void showButton(ColorButton* button, const std::string& text, Color color) {
    button->setEnabled(true);
    button->setText(text);
    // The alpha is forced to opaque, whatever the given colour carries.
    button->setButtonColor(color.withAlpha(255));
}

void stopCard(Node* card) {
    Utils::stopAllActionsInParentAndChildrensRecursiveByTag(card, kCardActionTag);
}

void fadeCard(Node* card, int opacity) {
    Utils::runActionRecursive(card, act::fadeTo(kAnimationSeconds, opacity).tagged(kCardActionTag));
}

Action glideTo(Vec2 position, float degrees) {
    // The move slows towards its end while the turn is even; both last equally long, so they
    // finish together.
    return act::spawn(
        {act::easeExponentialOut(act::moveTo(kAnimationSeconds, position)), act::rotateTo(kAnimationSeconds, degrees)});
}

}  // namespace

SwypeCardLayout* SwypeCardLayout::create() {
    return createInitialized<SwypeCardLayout>();
}

bool SwypeCardLayout::init() {
    setClippingEnabled(true);
    setTouchEnabled(true);
    setTouchCallback([this](Widget*, TouchEvent event) { touchCallback(event); });
    // The left button hangs from its bottom right corner and the right one from its bottom left,
    // so both grow outwards from the gap in the middle.
    _leftButton = addButton(Anchor::BottomRight, &SwypeCardLayout::moveLeft);
    _rightButton = addButton(Anchor::BottomLeft, &SwypeCardLayout::moveRight);
    _nextButton = addButton(Anchor::Bottom, &SwypeCardLayout::next);
    return true;
}

ColorButton* SwypeCardLayout::addButton(Vec2 anchor, bool (SwypeCardLayout::*action)()) {
    // The 1 by 1 size lasts only until setContentSize lays the buttons out.
    ColorButton* button = ColorButton::createWithOption(
        {1, 1}, {.corner_radius = QVSizes::getDefaultCornerRadius(),
                 .text_config = {"", QVFontSize::getS(), Color::White, QVFontName::getRegularSystem()}});
    button->setEnabled(false);
    // The result is dropped, because a refused tap has not dragged the card anywhere and needs no
    // moveCenter.
    button->onTap(guarded(this, [this, action] { (this->*action)(); }));
    return place(this, button, anchor, {});
}

void SwypeCardLayout::setContentSize(Size size) {
    Layout::setContentSize(size);
    // A size may arrive before init has made the buttons. This one is made last, so if it exists
    // the other two do as well.
    if (!_nextButton) return;
    // Leaves three equal gaps across the width: at 400 wide with a spacing of 20 each button is
    // 170, the left one spanning 20 to 190 and the right one 210 to 380.
    const Size buttonSize{std::max(1.f, size.width / 2 - 1.5f * spacing()), QVSizes::getDefaultBtnHeight()};
    for (ColorButton* button : {_leftButton, _rightButton, _nextButton}) button->setButtonSize(buttonSize);
    _leftButton->setPosition((size.width - spacing()) / 2, spacing());
    _rightButton->setPosition((size.width + spacing()) / 2, spacing());
    _nextButton->setPosition(size.width / 2, spacing());
    updateCard();
}

void SwypeCardLayout::setLeftButton(const std::string& text, Color color) {
    showButton(_leftButton, text, color);
}

void SwypeCardLayout::setRightButton(const std::string& text, Color color) {
    showButton(_rightButton, text, color);
}

void SwypeCardLayout::setNextButton(const std::string& text, Color color) {
    showButton(_nextButton, text, color);
}

Size SwypeCardLayout::getCardSize() const {
    // The nine spacings are one below the buttons, five between them and the card, and three above
    // the card. restPosition relies on the same split.
    return {getWidth() - 2 * spacing(), getHeight() - QVSizes::getDefaultBtnHeight() - 9 * spacing()};
}

Vec2 SwypeCardLayout::restPosition() const {
    // This is the middle of the card's bottom edge, matching the anchor that showCard gives it.
    return {getWidth() / 2, getHeight() - getCardSize().height - 3 * spacing()};
}

void SwypeCardLayout::updateCard() {
    if (!_card) return;
    _card->setContentSize(getCardSize());
    _card->setPosition(restPosition());
}

void SwypeCardLayout::showCard(Node* content, CardAction left, CardAction right, CardAction next, bool fadeIn) {
    // A card that is flying off has already left _card, so it is not cut short here and finishes
    // beside the new one.
    removeChild(_card);
    _card = place(this, NinePatch::create("dadodaz/word_bg.png"), Anchor::Bottom, {});
    updateCard();
    _left = std::move(left);
    _right = std::move(right);
    _next = std::move(next);
    if (content) pin(_card, content);
    if (!fadeIn) return;
    // Done after the content is added, so that the content starts transparent and fades in with
    // its card.
    Utils::setOpacityRecursive(_card, 0);
    fadeCard(_card, 255);
}

float SwypeCardLayout::cardOffset() const {
    return (_card->getPositionX() - getWidth() / 2) / (getWidth() / 2);
}

void SwypeCardLayout::touchCallback(TouchEvent event) {
    if (event == TouchEvent::Began) {
        _lastTouch = getTouchBeganPosition();
        // Lets the finger take over from wherever a glide has brought the card.
        if (_card) stopCard(_card);
        SceneManager::setBurgerMenuEnabled(false);
    } else if (event == TouchEvent::Moved) {
        // Stores the new point and yields the previous one, so the card moves by the step since
        // the last event.
        const Vec2 from = std::exchange(_lastTouch, getTouchMovePosition());
        if (_card) dragCard(_lastTouch.x - from.x);
    } else {
        if (event == TouchEvent::Ended && _card) dropCard();
        SceneManager::setBurgerMenuEnabled(true);
    }
}

void SwypeCardLayout::dragCard(float distance) {
    _card->setPositionX(_card->getPositionX() + distance);
    // In a layout 400 wide, a card at x 300 has an offset of 0.5, which gives a tilt of 7.5
    // degrees and an opacity of 127. Past the edge the opacity stays at 0.
    _card->setRotation(cardOffset() * kMaxTiltDegrees);
    Utils::setOpacityRecursive(_card, static_cast<int>(std::max(0.f, 1 - std::abs(cardOffset())) * 255));
}

void SwypeCardLayout::dropCard() {
    const float distance = _card->getPositionX() - getWidth() / 2;
    // The move runs only beyond the swipe distance. If it is refused its callback has still run,
    // and the card then glides back.
    const bool gone = std::abs(distance) > dp(kSwipeDistance) && (distance < 0 ? moveLeft() : moveRight());
    if (!gone) moveCenter();
}

bool SwypeCardLayout::moveLeft() {
    return flyOff(_left, -1);
}

bool SwypeCardLayout::moveRight() {
    return flyOff(_right, 1);
}

// The action is a copy, because its callback may show the next card and so replace the stored one.
bool SwypeCardLayout::flyOff(CardAction action, float direction) {
    if (!_card) return false;
    if (action.allowed) {
        // Cleared before the callback, so that a showCard inside it does not remove the departing
        // card.
        Node* card = std::exchange(_card, nullptr);
        // The card's middle ends on the layout's edge, with half of it still inside; the fade
        // hides that half by the time it arrives.
        const Vec2 edge = restPosition() + Vec2{direction * getWidth() / 2, 0};
        stopCard(card);
        fadeCard(card, 0);
        card->runAction(
            act::sequence({glideTo(edge, direction * kMaxTiltDegrees), act::removeSelf()}).tagged(kCardActionTag));
    }
    if (action.callback) action.callback();
    return action.allowed;
}

bool SwypeCardLayout::next() {
    if (!_card) return false;
    // Copied, since a showCard inside the callback assigns to _next while the function is still
    // running.
    const CardAction action = _next;
    if (action.allowed) removeChild(std::exchange(_card, nullptr));
    if (action.callback) action.callback();
    return action.allowed;
}

void SwypeCardLayout::moveCenter() {
    if (!_card) return;
    // Without this an earlier glide or fade would compete with the new ones.
    stopCard(_card);
    fadeCard(_card, 255);
    _card->runAction(glideTo(restPosition(), 0).tagged(kCardActionTag));
}

}  // namespace zorvic
