#pragma once

#include "engine/scene/node.h"

namespace zorvic {

class BurgerMenu;
class ScreenStack;

// The one scene of the app. From the bottom: the side menu, the frame with the screens, sheets, popups, and the lock
// over everything. The stage owns it; only SceneManager uses it. UI thread.
class MainScene : public Node {
public:
    static constexpr int kPopupZOrder = 5;

    bool init() override;
    void fitToVisibleSize();

    BurgerMenu* menu = nullptr;
    ScreenStack* frame = nullptr;
    // While shown, these swallow the touches on the screens, and every touch.
    Node* contentLock = nullptr;
    Node* allLock = nullptr;

private:
    Node* _shadow = nullptr;
};

}  // namespace zorvic
