/*
 * Runs the life of a sheet, from sliding up over the screen to sliding away and removing itself.
 * While it is open it claims touches and answers the back key. The body is a scroll view that
 * stacks the blocks, which are then centred one by one. Closing first settles everything outside
 * the sheet, namely the back key, the screen below, the audio and the caller's callback, and then
 * starts the slide down.
 */
#include "ui/navigation/sheets/qv_base_bottom_scene.h"

#include "core/media/audio_player.h"
#include "core/platform/back_key_android_helper.h"
#include "core/screen/screen_scale.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"

namespace zorvic {
namespace {

constexpr float kSlideSeconds = 0.75f;

Action slideTo(float y) {
    return act::easeExponentialOut(act::moveTo(kSlideSeconds, {0, y}));
}

}  // namespace

// The back key callback added here is taken off again in close.
void QVBaseBottomScene::initUI() {
    BackKeyAndroidHelper::addBackKeyPopupCallback(this, &QVBaseBottomScene::close);
    TouchListener swallowAll;
    swallowAll.onBegan = [](const Touch&) { return true; };
    addTouchListener(swallowAll);
    showBaseContent();
    // The body is built by now, so the sheet rises complete, from one visible height below its
    // place.
    setPositionY(-visibleHeight());
    runAction(slideTo(0));
}

void QVBaseBottomScene::initTopAdditionalParams(TopPanel* panel) {
    panel->setSimpleCaption(getTopTitle())->addCloseBtn();
}

// Calls virtual methods of the derived sheet, so it cannot run from a constructor. The scroll view
// has to exist before showContent, because addOnScroll uses it.
void QVBaseBottomScene::showBaseContent() {
    bodyScroll = DynamicLoadingScrollView::create(1, 0, getVertIndent());
    if (needScrollBottomOffset()) bodyScroll->_bottom_inset = getSafeAreaBottomIndent();
    bodyScroll->_load_disabled = true;
    bodyScroll->setBounceEnabled(false);
    bodyScroll->setBackgroundColor(Color::White);
    bodyScroll->setContentSize(getContentSize());
    bodyScroll->setInnerContainerSize(getContentSize());
    pin(this, bodyScroll, Anchor::TopLeft);
    showContent();
}

void QVBaseBottomScene::close() {
    // Keeps the sheet alive to the end of this method, even if something called below lets go of
    // it.
    const Ref<Node> alive = this;
    _isClosing = true;
    BackKeyAndroidHelper::removeBackKeyPopupCallback(this);
    if (ZorvicEnglishBaseScene* screen = SceneManager::getCurrLayer()) screen->bottomSceneClosed();
    AudioPlayer::releaseOwnedBy(this);
    // The callback is swapped for an empty one before it runs, so a second close, even from inside
    // the callback, does not run it again.
    if (const auto callback = std::exchange(close_callback, [] {})) callback();
    // Stops a slide up that is still under way, which would otherwise pull against the slide down.
    stopAllActions();
    runAction(act::sequence({slideTo(-visibleHeight()), act::removeSelf()}));
}

// Turns false as soon as closing starts, though the sheet is still visible while it slides.
bool QVBaseBottomScene::isOnTop() const {
    return isRunning() && !_isClosing;
}

float QVBaseBottomScene::getSafeAreaBottomIndent() const {
    return SafeAreaInsetsHelper::getBottom();
}

void QVBaseBottomScene::addOnScroll(Node* node) {
    bodyScroll->addChildWithAutoPosition(node);
    centreOnBody(node);
}

// An unknown name changes nothing. The remaining blocks are centred again after the removal.
void QVBaseBottomScene::removeFromScrollByName(const std::string& name) {
    Node* block = bodyScroll->getAutopositionChildWithName(name);
    if (!block) return;
    bodyScroll->removeChildWithAutoPosition(block);
    for (Node* node : bodyScroll->getAutopositionChildren()) centreOnBody(node);
}

// Shifts by the distance between the two centres, so the node's anchor does not matter. In a body
// 640 wide, a block at x 0 whose box is centred at 100 moves to 0 + 320 - 100 = 220.
void QVBaseBottomScene::centreOnBody(Node* node) const {
    node->setPositionX(node->getPositionX() + bodyScroll->getWidth() / 2 - node->getBoundingBox().center().x);
}

void QVBaseBottomScene::setBodyScrollHeight(float height, bool updateInner) {
    bodyScroll->setContentSize({bodyScroll->getWidth(), height});
    if (updateInner) bodyScroll->setInnerContainerSize(bodyScroll->getContentSize());
}

void QVBaseBottomScene::setBodyScrollColor(Color color) {
    bodyScroll->setBackgroundColor(color);
}

Color QVBaseBottomScene::getBodyScrollColor() const {
    return bodyScroll->getBackgroundColor();
}

// The position is that of the body's top edge. In a sheet 800 high, a body 500 high goes to 500 to
// stand on the lower edge, or to 800 to hang from the top.
void QVBaseBottomScene::attachScrollToBottom(bool toBottom) {
    if (bodyScroll) bodyScroll->setPosition(0, toBottom ? bodyScroll->getScaledSize().height : getHeight());
}

Layout* QVBaseBottomScene::createInfoBlock(float width, const std::string& file, float pictureWidth,
                                           const std::string& text) {
    return createInfoBlock(width, file, pictureWidth, text, true);
}

Layout* QVBaseBottomScene::createInfoBlock(float width, const std::string& text, const std::string& file,
                                           float pictureWidth) {
    return createInfoBlock(width, file, pictureWidth, text, false);
}

Layout* QVBaseBottomScene::createInfoBlock(float width, const std::string& file, float pictureWidth,
                                           const std::string& text, bool pictureOnTop) {
    std::vector<Node*> parts = {pictureOfWidth(file, pictureWidth),
                                wrapped(regularLabel(text, QVFontSize::getM()), width, TextAlign::Center)};
    // The parts are listed picture first, so text on top needs the reverse.
    if (!pictureOnTop) std::ranges::reverse(parts);
    return column(width, parts, dp(35));
}

}  // namespace zorvic
