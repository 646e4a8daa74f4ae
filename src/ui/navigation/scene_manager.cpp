#include "ui/navigation/scene_manager.h"

#include "base/text/checks.h"
#include "core/media/audio_player.h"
#include "core/platform/back_key_android_helper.h"
#include "core/platform/device.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/scene/stage.h"
#include "ui/navigation/menu/burger_menu.h"
#include "ui/navigation/popups/need_update_popup.h"
#include "ui/navigation/registry.h"
#include "ui/navigation/stack/main_scene.h"
#include "ui/navigation/stack/screen_stack.h"
#include "ui/navigation/zorvic_english_base_scene.h"

namespace zorvic::SceneManager {
namespace {

constexpr const char* kUpdatePopupName = "need_update_popup";

Weak<MainScene> mainScene;

bool canShow(SceneType type) {
    return mainScene && registry().hasScreen(type);
}

void load(const ScreenStack::MakeScreen& make) {
    const Ref<MainScene> scene = mainScene.get();
    if (!scene->frame->load(make)) return;
    scene->contentLock->setVisible(false);
    if (const auto item = menuItemOf(getCurrScene())) scene->menu->setCurrentSelectedMenuButton(*item);
}

}  // namespace

void initBaseScene() {
    BackKeyAndroidHelper::reset();
    // The handler that asks for this may belong to the old scene, and go on using it.
    MainScene* old = mainScene;
    if (old) {
        old->retain();
        autorelease(old);
    }
    const auto* demand = old ? dynamic_cast<NeedUpdatePopup*>(old->getChildByName(kUpdatePopupName)) : nullptr;
    mainScene = createInitialized<MainScene>();
    Stage::setScene(mainScene);
    // A reply that changes the language or the account must not be a way past the demand for an update.
    if (demand) showMinVersionPopup(demand->getRequiredVersion());
}

void loadFirstScene() {
    const UserInfo& user = currentUser();
    const SceneType plan = user.planActive ? SceneType::Plan : SceneType::PlanQuestionnaire;
    if (!isSignedIn()) {
        loadScene(SceneType::LoginSlides);
    } else if (!user.emailConfirmed) {
        loadScene(SceneType::EmailConfirm);
    } else if (registry().hasScreen(plan)) {
        loadScene(plan, {true, false});
    } else {
        loadScene(SceneType::Feed);
    }
}

void loadScene(SceneType type, const SceneArgs& args) {
    if (canShow(type)) load([&] { return initLayer(type, args); });
}

void pushScene(SceneType type, const SceneArgs& args) {
    if (!canShow(type)) return;
    mainScene->frame->finishSlide();
    pushScene(initLayer(type, args));
}

void pushScene(ZorvicEnglishBaseScene* screen) {
    if (!mainScene || !screen) return;
    if (getCurrLayer()) {
        mainScene->frame->push(screen);
    } else {
        load([screen] { return screen; });
    }
}

void replacePushedScene(SceneType type, const SceneArgs& args) {
    if (canShow(type) && getCurrLayer()) mainScene->frame->replace([&] { return initLayer(type, args); });
}

void popScene(int count) {
    if (!getCurrLayer() || mainScene->frame->isPopping()) return;
    if (getScenesStackSize() == 1) {
        loadScene(SceneType::Feed);
    } else {
        mainScene->frame->pop(count);
    }
}

void showSceneFromBottom(SceneType type, const SceneArgs& args) {
    if (canShow(type)) showSceneFromBottom(initLayer(type, args));
}

void showSceneFromBottom(Node* sheet, int zOrder) {
    if (!mainScene || !sheet) return;
    if (ZorvicEnglishBaseScene* screen = getCurrLayer()) {
        screen->bottomSceneOpened();
        AudioPlayer::releaseOwnedBy(screen);
    }
    mainScene->addChild(sheet, zOrder);
}

void showPopup(Node* popup) {
    if (mainScene) mainScene->addChild(popup, MainScene::kPopupZOrder);
}

void showMinVersionPopup(const std::string& version) {
    // The configuration is read again at every return to the app.
    if (!mainScene || mainScene->getChildByName(kUpdatePopupName)) return;
    if (!Utils::isVersionNewer(DeviceInfo::getApplicationVersion(), version)) return;
    if (Node* popup = NeedUpdatePopup::create(version)) {
        popup->setName(kUpdatePopupName);
        showPopup(popup);
    }
}

ZorvicEnglishBaseScene* initLayer(SceneType type, const SceneArgs& args) {
    const Registry::Screen* screen = registry().screens.find(type);
    return screen ? screen->create(type, args) : nullptr;
}

bool isLoginScene(SceneType type) {
    return type >= SceneType::LoginSlides && type <= SceneType::LoginNewProfile;
}

void setContentEnable(bool enabled) {
    if (mainScene) mainScene->contentLock->setVisible(!enabled);
}

void setAllEnable(bool enabled) {
    if (mainScene) mainScene->allLock->setVisible(!enabled);
}

bool isAllEnabled() {
    return !mainScene || !mainScene->allLock->isVisible();
}

ZorvicEnglishBaseScene* getCurrLayer() {
    return mainScene ? mainScene->frame->top() : nullptr;
}

SceneType getCurrScene() {
    const ZorvicEnglishBaseScene* screen = getCurrLayer();
    return screen ? screen->getSceneType() : SceneType::None;
}

int getScenesStackSize() {
    return mainScene ? static_cast<int>(mainScene->frame->screens().size()) : 0;
}

std::vector<ZorvicEnglishBaseScene*> getScreensAndSheets() {
    if (!mainScene) return {};
    std::vector<ZorvicEnglishBaseScene*> all = mainScene->frame->screens();
    for (Node* child : mainScene->getChildren()) {
        auto* sheet = dynamic_cast<ZorvicEnglishBaseScene*>(child);
        if (sheet && sheet->isOnTop()) all.push_back(sheet);
    }
    return all;
}

Node* getMainFrame() {
    return mainScene ? mainScene->frame : nullptr;
}

void updateOrientation() {
    if (!mainScene) return;
    mainScene->fitToVisibleSize();
    if (ZorvicEnglishBaseScene* screen = getCurrLayer()) screen->updateOrientation();
    mainScene->menu->updateOrientation();
}

void applicationDidEnterBackground() {
    if (ZorvicEnglishBaseScene* screen = getCurrLayer()) screen->applicationDidEnterBackground();
}

void applicationWillEnterForeground() {
    if (ZorvicEnglishBaseScene* screen = getCurrLayer()) screen->applicationWillEnterForeground();
}

void setBurgerMenuEnabled(bool enabled) {
    if (mainScene) mainScene->menu->setDragEnabled(enabled);
}

bool isBurgerMenuOpened() {
    return mainScene && mainScene->menu->isOpened();
}

void forceOpenBurgerMenu() {
    if (mainScene) mainScene->menu->forceOpen();
}

void forceCloseBurgerMenu() {
    if (mainScene) mainScene->menu->closeMenu();
}

void updateBurgerMenu() {
    if (mainScene) mainScene->menu->updateBurgerMenu();
}

}  // namespace zorvic::SceneManager
