/*
 * Builds the node tree for the side menu, the screens and the two touch locks, and sizes it to the
 * visible area. The locks are made first, because the screen stack takes allLock to show during
 * its slides, and the menu in turn takes the stack. The menu is added before the stack and so lies
 * beneath it.
 */
#include "ui/navigation/stack/main_scene.h"

#include "engine/render/gradient_layer.h"
#include "engine/scene/stage.h"
#include "ui/navigation/menu/burger_menu.h"
#include "ui/navigation/stack/screen_stack.h"

namespace zorvic {
namespace {

constexpr int kContentLockZOrder = 1;
constexpr int kAllLockZOrder = 10;
constexpr float kShadowShareOfWidth = 0.03f;
constexpr Color kShadowColor = Color::Black.withAlpha(64);

Node* createLock() {
    Layout* lock = Layout::create();
    lock->setTouchEnabled(true);
    lock->setVisible(false);
    return lock;
}

}  // namespace

bool MainScene::init() {
    allLock = createLock();
    contentLock = createLock();
    _shadow = GradientLayer::create(Color::Transparent, kShadowColor, {1, 0});
    frame = ScreenStack::create(allLock);
    frame->addChild(_shadow);
    // Screens join the frame later at the default z-order, so the lock needs a higher one to stay
    // above them.
    frame->addChild(contentLock, kContentLockZOrder);
    menu = BurgerMenu::create(frame);

    addChild(menu);
    addChild(frame);
    addChild(menu->createTouchListener());
    addChild(allLock, kAllLockZOrder);
    fitToVisibleSize();
    return true;
}

void MainScene::fitToVisibleSize() {
    const Size size = Stage::visibleSize();
    for (Node* node : std::initializer_list<Node*>{this, frame, contentLock, allLock}) node->setContentSize(size);
    // Just left of the frame, so that it falls on the open menu.
    _shadow->setContentSize({size.width * kShadowShareOfWidth, size.height});
    // With a visible width of 1000 the shadow is 30 wide and starts at x = -30.
    _shadow->setPositionX(-_shadow->getWidth());
}

}  // namespace zorvic
