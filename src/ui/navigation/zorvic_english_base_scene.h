#pragma once

#include "engine/scene/layer.h"
#include "ui/navigation/scene_manager.h"
#include "ui/navigation/top_panel/top_panel.h"

namespace zorvic {

// The base of every screen and sheet. Its content size is the area under the top panel, which lies above that area in
// the same node. A derived screen has a public default constructor, builds itself in initUI and is made by the
// registry (create_scene.h); the stack owns it. UI thread.
class ZorvicEnglishBaseScene : public Layer {
public:
    static constexpr bool kIsSheet = false;

    ZorvicEnglishBaseScene();
    void initParams(SceneType type) { sceneType = type; }
    bool init() final;

    SceneType getSceneType() const { return sceneType; }
    // Whether it is the top of the stack; for a sheet, whether it is open.
    virtual bool isOnTop() const;

    // The back and close buttons and the back key come here. Pops the screen.
    virtual void back();
    // The back key: on the only screen it leaves the app.
    void androidBackCallback();
    void setAndroidBackCallback();

    // Navigation tells the top screen what happens around it.
    virtual void updateOrientation();
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void popupOpened();
    virtual void popupClosed();
    virtual void bottomSceneOpened();
    virtual void bottomSceneClosed();
    virtual void burgerMenuOpened();
    virtual void burgerMenuClosed();

    virtual void showLoader();
    virtual void removeLoader();

protected:
    virtual void initUI() = 0;
    // After initUI: the place for the caption and the buttons.
    virtual void initTopAdditionalParams(TopPanel* /*panel*/) {}
    // A screen without a top panel overrides these with nothing, and gets the full height.
    virtual void initStatusBarBack();
    virtual void initTopPanel();
    virtual Color getTopPanelColor() const { return Color::White; }
    // Switches the side menu on, or off for a sign-in screen.
    virtual void initBurgerMenu();

    // A screen with a text field overrides both, and opens the field only when it is not covered.
    virtual void openKeyboard() { keyboardIsOpened = true; }
    virtual void closeKeyboard() { keyboardIsOpened = false; }
    bool isCovered() const { return burgerMenuIsOpened || popupIsOpened || bottomSceneIsOpened; }

    bool burgerMenuIsOpened = false;
    bool keyboardIsOpened = false;
    bool popupIsOpened = false;
    bool bottomSceneIsOpened = false;
    Weak<Node> loader;
    // The usual spacing: twice the default indent.
    float contentIndent;
    SceneType sceneType = SceneType::None;
    Layout* statusBarBack = nullptr;
    TopPanel* topPanel = nullptr;
    // The content size in portrait.
    Size sceneSize;

private:
    void setCover(bool& cover, bool present);
};

// Whether the screen or sheet that holds the node is on top. A node outside any, such as a popup, only has to be shown.
bool isScreenOnTop(const Node* node);

// `guarded` for a late reply that navigates: it also does nothing while the owner's screen is not on top.
template <class T, class Callback>
auto whileOnTop(T* owner, Callback callback) {
    return guarded(owner, [owner, callback = std::move(callback)]<class... Args>(Args&&... args) {
        if (isScreenOnTop(owner)) callback(std::forward<Args>(args)...);
    });
}

}  // namespace zorvic
