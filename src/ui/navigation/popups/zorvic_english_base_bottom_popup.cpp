#include "ui/navigation/popups/zorvic_english_base_bottom_popup.h"

#include "core/platform/back_key_android_helper.h"
#include "core/screen/screen_scale.h"
#include "engine/scene/stage.h"
#include "ui/navigation/zorvic_english_base_scene.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/zorvic_english_loader.h"

namespace zorvic {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr int kBackdropOpacity = 128;
constexpr float kCrossShareOfButton = 0.35f;

}  // namespace

ZorvicEnglishBaseBottomPopup::ZorvicEnglishBaseBottomPopup() : titleIndent(indent(2)) {}

float ZorvicEnglishBaseBottomPopup::getPopupWidth() const {
    return dp(600);
}

float ZorvicEnglishBaseBottomPopup::getTopHeight() const {
    return dp(90);
}

float ZorvicEnglishBaseBottomPopup::getCloseHeight() const {
    return dp(90);
}

Color ZorvicEnglishBaseBottomPopup::getCloseColor() const {
    return QVColor::getDarkGreyBlue();
}

Size ZorvicEnglishBaseBottomPopup::getPopupSize() const {
    return background ? background->getContentSize() : Size{};
}

bool ZorvicEnglishBaseBottomPopup::init() {
    if (!Widget::init()) return false;
    BackKeyAndroidHelper::addBackKeyPopupCallback(this, &ZorvicEnglishBaseBottomPopup::close);
    setAnchorPoint(Anchor::BottomLeft);
    setContentSize(Stage::visibleSize());
    setTouchEnabled(true);
    setTouchCallback([this](Widget*, TouchEvent event) { touchCallback(event); });
    greyLayer = ColorLayer::create(Color::Transparent);
    addChild(greyLayer);
    initUI();
    open();
    return true;
}

void ZorvicEnglishBaseBottomPopup::open() {
    if (ZorvicEnglishBaseScene* screen = SceneManager::getCurrLayer()) screen->popupOpened();
    greyLayer->stopAllActions();
    greyLayer->runAction(act::fadeTo(kSlideSeconds, kBackdropOpacity));
    openBackground();
    // A copy, since the callback may replace itself.
    if (const auto callback = _open_callback) callback(this);
}

void ZorvicEnglishBaseBottomPopup::close() {
    const Ref<Node> alive = this;
    _isClosing = true;
    BackKeyAndroidHelper::removeBackKeyPopupCallback(this);
    if (ZorvicEnglishBaseScene* screen = SceneManager::getCurrLayer()) screen->popupClosed();
    pauseTouches();
    if (const auto callback = std::exchange(_close_callback, [] {})) callback();
    greyLayer->stopAllActions();
    greyLayer->runAction(act::sequence({act::fadeOut(kSlideSeconds), act::call([this] { removeFromParent(); })}));
    closeBackground();
}

void ZorvicEnglishBaseBottomPopup::touchCallback(TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    if (!background) return close();
    Rect sheet = background->getWorldBox();
    if (top && getTopType() == TopType::Transparent) sheet.size.height -= top->getHeight();
    if (!sheet.contains(getTouchEndPosition())) close();
}

void ZorvicEnglishBaseBottomPopup::initBackground() {
    if (background) return;
    const Size size{getPopupWidth(), 0};
    background = pin(this, CustomWidgets::createWidget(size), Anchor::Bottom);
    contentScroll = pin(background, Utils::createScrollView(ScrollView::Direction::Vertical, size), Anchor::BottomLeft);
    contentScroll->setBounceEnabled(false);
    contentScroll->setBackgroundColor(Color::White);
    if (showTop()) initTop();
}

void ZorvicEnglishBaseBottomPopup::initTop() {
    RoundedBox* box = RoundedBox::create({background->getWidth(), getTopHeight()}, QVSizes::getDefaultCornerRadius(),
                                         getTopType() == TopType::White ? Color::White : Color::Transparent);
    box->setRoundedCorners({.bottomLeft = false, .bottomRight = false});
    top = pin(background, box, Anchor::BottomLeft);

    Label* title = boldLabel(getTitle(), QVFontSize::getM());
    shrinkToWidth(title, top->getWidth() - titleIndent - (showCloseButton() ? getCloseHeight() : titleIndent));
    switch (getTitleHAlignment()) {
        case TextAlign::Left:
            pin(top, title, Anchor::Left, {titleIndent, 0});
            break;
        case TextAlign::Center:
            pin(top, title);
            break;
        case TextAlign::Right:
            pin(top, title, Anchor::Right, {-titleIndent, 0});
            break;
    }

    if (!showCloseButton()) return;
    const float side = getCloseHeight();
    closeButton = pin(top, named("close", CustomWidgets::createWidget({side, side})), Anchor::TopRight);
    closeButton->onTap([this] { close(); });
    pin(closeButton, picture("cross_thin.png", side * kCrossShareOfButton, getCloseColor()));
}

void ZorvicEnglishBaseBottomPopup::openBackground() {
    if (!background || _isClosing) return;
    background->setPosition(getWidth() / 2, -background->getHeight());
    slideSheetTo(0);
}

void ZorvicEnglishBaseBottomPopup::closeBackground() {
    if (background) slideSheetTo(-background->getHeight());
}

void ZorvicEnglishBaseBottomPopup::slideSheetTo(float y) {
    background->stopAllActions();
    background->runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, {getWidth() / 2, y})));
}

void ZorvicEnglishBaseBottomPopup::setContent(Node* node) {
    initBackground();
    if (content) content->removeFromParent();
    content = node;
    if (content) place(contentScroll, content, Anchor::BottomLeft, {});
    updateContentPosition();
}

void ZorvicEnglishBaseBottomPopup::updateContentPosition() {
    if (!content) return;
    const float inset = SafeAreaInsetsHelper::getBottom();
    const float topHeight = top ? top->getHeight() : 0;
    const float room = visibleHeight() - titleIndent - topHeight - StatusBarHelper::getSystemStatusBarHeight();
    const Size inner{contentScroll->getWidth(), inset + content->getHeight()};
    const float shownHeight = room < content->getHeight() ? room : inner.height;

    contentScroll->setContentSize({inner.width, shownHeight});
    contentScroll->setInnerContainerSize(inner);
    content->setPositionY(inset);
    background->setContentSize({background->getWidth(), shownHeight + topHeight});
    if (top) top->setPosition(0, shownHeight);

    // Content that arrives late must not bring a sinking sheet back.
    if (_isClosing) return closeBackground();
    background->stopAllActions();
    background->setPosition(getWidth() / 2, 0);
}

void ZorvicEnglishBaseBottomPopup::showLoader() {
    removeLoader();
    loader = pin(this, ZorvicEnglishLoader::create());
    loader->setLocalZOrder(1);
}

void ZorvicEnglishBaseBottomPopup::removeLoader() {
    removeChild(std::exchange(loader, {}));
}

void ZorvicEnglishBaseBottomPopup::updateOrientation() {
    setContentSize(Stage::visibleSize());
    greyLayer->setContentSize(getContentSize());
    if (loader) loader->setPosition(getContentSize().center());
    updateContentPosition();
}

}  // namespace zorvic
