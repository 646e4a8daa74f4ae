/*
 * Sets up what the screens have in common: the strip behind the status bar, the top panel, the
 * remaining content area, and the record of what covers the screen. init runs the steps in a fixed
 * order and takes each bar's height off sceneSize, so that initUI can lay out against the final
 * size. Notices about popups, sheets and the side menu all pass through setCover, which keeps the
 * flags and calls the keyboard hooks.
 */
#include "ui/navigation/zorvic_english_base_scene.h"

#include "core/platform/back_key_android_helper.h"
#include "core/platform/device_orientation_helper.h"
#include "core/screen/screen_scale.h"
#include "engine/scene/stage.h"
#include "ui/layout/placing.h"
#include "ui/style/sizes.h"
#include "ui/widgets/basic/zorvic_english_loader.h"

namespace zorvic {

ZorvicEnglishBaseScene::ZorvicEnglishBaseScene() : contentIndent(indent(2)) {}

bool ZorvicEnglishBaseScene::init() {
    if (!Layer::init()) return false;
    sceneSize = Stage::visibleSize();
    initBurgerMenu();
    initStatusBarBack();
    // Each bar hangs from the current top of sceneSize and then lowers it. Of a height of 2000, a
    // status bar of 80 and a panel of 120 leave 1800 for the content.
    if (statusBarBack) sceneSize.height -= statusBarBack->getHeight();
    initTopPanel();
    if (topPanel) sceneSize.height -= topPanel->getHeight();
    setContentSize(sceneSize);

    initUI();
    if (topPanel) initTopAdditionalParams(topPanel);
    // A screen made under an open menu missed the notice, so it is told here, after initUI has
    // built any text field that closeKeyboard may touch.
    if (SceneManager::isBurgerMenuOpened()) burgerMenuOpened();
    return true;
}

void ZorvicEnglishBaseScene::initBurgerMenu() {
    // This reads sceneType during init, so initParams has to be called before it.
    SceneManager::setBurgerMenuEnabled(!SceneManager::isLoginScene(sceneType));
}

void ZorvicEnglishBaseScene::initStatusBarBack() {
    const float height = StatusBarHelper::getSystemStatusBarHeight();
    if (height <= 0) return;
    statusBarBack = place(this, Layout::create({sceneSize.width, height}), Anchor::TopLeft, {0, sceneSize.height});
    statusBarBack->setBackgroundColor(getTopPanelColor());
}

void ZorvicEnglishBaseScene::initTopPanel() {
    topPanel = place(this, TopPanel::create(), Anchor::TopLeft, {0, sceneSize.height});
    topPanel->setCurrentLayer(this);
    topPanel->setTouchEnabled(true);
    topPanel->setBackgroundColor(getTopPanelColor());
}

bool ZorvicEnglishBaseScene::isOnTop() const {
    return SceneManager::getCurrLayer() == this;
}

void ZorvicEnglishBaseScene::back() {
    SceneManager::popScene();
}

void ZorvicEnglishBaseScene::androidBackCallback() {
    if (SceneManager::getScenesStackSize() > 1) {
        back();
    } else {
        ActivityHelper::showHomescreen();
    }
}

void ZorvicEnglishBaseScene::setAndroidBackCallback() {
    BackKeyAndroidHelper::setCurrentBackKeyCallback(this);
}

void ZorvicEnglishBaseScene::updateOrientation() {
    // Landscape leaves sceneSize untouched, so turning back restores the portrait size.
    setContentSize(DeviceOrientationHelper::isLandscapeNow() ? Stage::visibleSize() : sceneSize);
}

void ZorvicEnglishBaseScene::popupOpened() {
    setCover(popupIsOpened, true);
}

void ZorvicEnglishBaseScene::popupClosed() {
    setCover(popupIsOpened, false);
}

void ZorvicEnglishBaseScene::bottomSceneOpened() {
    setCover(bottomSceneIsOpened, true);
}

void ZorvicEnglishBaseScene::bottomSceneClosed() {
    setCover(bottomSceneIsOpened, false);
}

void ZorvicEnglishBaseScene::burgerMenuOpened() {
    setCover(burgerMenuIsOpened, true);
}

void ZorvicEnglishBaseScene::burgerMenuClosed() {
    setCover(burgerMenuIsOpened, false);
}

// The flag is set before the hook, so isCovered is already up to date inside it. openKeyboard runs
// when one cover goes even if another remains: after a popup closes over an open menu, isCovered
// is still true.
void ZorvicEnglishBaseScene::setCover(bool& cover, bool present) {
    cover = present;
    if (present) {
        closeKeyboard();
    } else {
        openKeyboard();
    }
}

void ZorvicEnglishBaseScene::showLoader() {
    // The qualified call skips overrides, so showing a loader does not run a derived screen's
    // removeLoader.
    ZorvicEnglishBaseScene::removeLoader();
    loader = pin(this, ZorvicEnglishLoader::create());
    loader->setLocalZOrder(1);
}

void ZorvicEnglishBaseScene::removeLoader() {
    if (loader) loader->removeFromParent();
    loader = {};
}

// The nearest screen or sheet at or above the node decides, and outer ones are not asked. A null
// node gives false.
bool isScreenOnTop(const Node* node) {
    for (const Node* above = node; above; above = above->getParent()) {
        if (const auto* screen = dynamic_cast<const ZorvicEnglishBaseScene*>(above)) return screen->isOnTop();
    }
    return node && node->isShown();
}

}  // namespace zorvic
