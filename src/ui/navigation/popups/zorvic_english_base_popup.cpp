#include "ui/navigation/popups/zorvic_english_base_popup.h"

#include "core/media/audio_player.h"
#include "core/platform/back_key_android_helper.h"
#include "engine/scene/stage.h"
#include "ui/navigation/zorvic_english_base_scene.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kAppearSeconds = 0.4f;
constexpr int kBackdropOpacity = 128;
constexpr int kCrossZOrder = 2;

}  // namespace

ZorvicEnglishBasePopup::~ZorvicEnglishBasePopup() {
    AudioPlayer::releaseOwnedBy(this);
}

bool ZorvicEnglishBasePopup::init() {
    if (!Layout::init()) return false;
    BackKeyAndroidHelper::addBackKeyPopupCallback(this, &ZorvicEnglishBasePopup::closePopUp);
    if (ZorvicEnglishBaseScene* screen = SceneManager::getCurrLayer()) {
        screen->popupOpened();
        AudioPlayer::releaseOwnedBy(screen);
    }
    setContentSize(Stage::visibleSize());
    showBaseContent();
    onTap([this] { touchEnded(); });
    return true;
}

void ZorvicEnglishBasePopup::showBaseContent() {
    greyLayer = ColorLayer::create(Color::Transparent);
    addChild(greyLayer);
    background = pin(this, Layout::create());
    showContent();
    popUpAppearance();
}

void ZorvicEnglishBasePopup::popUpAppearance() {
    background->setScale(0);
    background->runAction(act::easeBackOut(act::scaleTo(kAppearSeconds, 1)));
    greyLayer->runAction(act::easeBackOut(act::fadeTo(kAppearSeconds, kBackdropOpacity)));
}

void ZorvicEnglishBasePopup::popUpDisAppearance() {
    background->stopAllActions();
    greyLayer->stopAllActions();
    background->runAction(
        act::sequence({act::easeBackIn(act::scaleTo(kAppearSeconds, 0)), act::call([this] { removeFromParent(); })}));
    greyLayer->runAction(act::easeBackIn(act::fadeOut(kAppearSeconds)));
}

void ZorvicEnglishBasePopup::touchEnded() {
    if (background->getWorldBox().contains(getTouchEndPosition())) {
        hitInContentRect();
    } else {
        hitOutContentRect();
    }
}

void ZorvicEnglishBasePopup::hitOutContentRect() {
    closePopUp();
}

void ZorvicEnglishBasePopup::back() {
    closePopUp();
}

void ZorvicEnglishBasePopup::closePopUp() {
    const Ref<Node> alive = this;
    BackKeyAndroidHelper::removeBackKeyPopupCallback(this);
    AudioPlayer::releaseOwnedBy(this);
    if (ZorvicEnglishBaseScene* screen = SceneManager::getCurrLayer()) screen->popupClosed();
    if (const auto callback = std::exchange(close_callback, [] {})) callback();
    // The buttons too: one that is pressed again while the panel shrinks would act twice.
    pauseTouches();
    popUpDisAppearance();
}

void ZorvicEnglishBasePopup::updateOrientation() {
    setContentSize(Stage::visibleSize());
    greyLayer->setContentSize(getContentSize());
    background->setPosition(getContentSize().center());
}

void ZorvicEnglishBasePopup::addRoundedCorners() {
    roundedCorners = RoundedBox::create(getBackgroundSize(), QVSizes::getDefaultCornerRadius(), Color::White);
    roundedCorners->setLocalZOrder(-1);
    roundedCorners->setColor(_popupColor);
    pin(background, roundedCorners, Anchor::BottomLeft);
}

Widget* ZorvicEnglishBasePopup::addPopUpCloseBtn() {
    return addPopUpCloseBtn(dp(85), {190, 190, 190}, 0.5f);
}

Widget* ZorvicEnglishBasePopup::addPopUpCloseBtn(float size, Color color, float scale) {
    Widget* button = named("close", CustomWidgets::createWidget({size, size}));
    button->onTap([this] { back(); });
    button->setLocalZOrder(kCrossZOrder);
    place(button, picture("cross_thin.png", size * scale, color), Anchor::TopRight, Vec2{size, size} * 0.75f);
    return pin(background, button, Anchor::TopRight, -Vec2{size, size} / 3);
}

void ZorvicEnglishBasePopup::setPopupColor(Color color) {
    _popupColor = color;
    if (roundedCorners) roundedCorners->setColor(color);
}

void ZorvicEnglishBasePopup::setBackgroundColorPopup(Color color) {
    if (background) background->setBackgroundColor(color);
}

void ZorvicEnglishBasePopup::setGreyVisible(bool visible) {
    if (greyLayer) greyLayer->setVisible(visible);
}

Size ZorvicEnglishBasePopup::getBackgroundSize() const {
    return background ? background->getContentSize() : Size{};
}

Vec2 ZorvicEnglishBasePopup::getBackgroundAnchorPoint() const {
    return background ? background->getAnchorPoint() : Vec2{};
}

void ZorvicEnglishBasePopup::setBackgroundContentSize(Size size) {
    if (background) background->setContentSize(size);
    if (roundedCorners) roundedCorners->setContentSize(size);
}

void ZorvicEnglishBasePopup::addToBackground(Node* node) {
    if (background) background->addChild(node);
}

void ZorvicEnglishBasePopup::setBackgroundPosition(Vec2 position) {
    if (background) background->setPosition(position);
}

void ZorvicEnglishBasePopup::setBackgroundAnchorPoint(Vec2 anchor) {
    if (background) background->setAnchorPoint(anchor);
}

}  // namespace zorvic
