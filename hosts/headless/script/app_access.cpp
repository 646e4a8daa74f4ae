/*
 * Answers the driver's questions about navigation from the scene manager, the screen registry and
 * the node tree. Screen types cross this boundary as plain integers, so callers need not know
 * SceneType. Nothing is cached: each answer reflects the moment of the call.
 */
#include "hosts/headless/script/app_access.h"

#include <cstdlib>

#include "app/modules.h"
#include "engine/scene/stage.h"
#include "ui/navigation/registry.h"
#include "ui/navigation/stack/main_scene.h"
#include "ui/navigation/zorvic_english_base_scene.h"
#include "ui/widgets/basic/zorvic_english_loader.h"

namespace zorvic::AppAccess {
namespace {

int countLoadersIn(const Node* node) {
    // A hidden node hides all below it, so the whole branch is skipped.
    if (!node->isVisible()) return 0;
    // The exact type is compared, so a class derived from the loader is searched like any other
    // node. A loader counts as one or none, and its children are not visited.
    if (typeid(*node) == typeid(ZorvicEnglishLoader)) {
        return isScreenOnTop(node) && node->isUnclippedAt(node->getWorldBox().center());
    }
    int count = 0;
    for (const Node* child : node->getChildren()) count += countLoadersIn(child);
    return count;
}

}  // namespace

std::optional<int> screenType(const std::string& numberOrName) {
    if (const auto type = sceneTypeNamed(numberOrName)) return static_cast<int>(*type);
    const int number = std::atoi(numberOrName.c_str());
    // Converting back rejects what atoi lets through: "07" gives 7, which prints as "7" and does
    // not match, and "abc" gives 0. A number without a scene name is refused too.
    if (std::to_string(number) != numberOrName || sceneTypeName(SceneType{number}).empty()) return std::nullopt;
    return number;
}

std::string screenName(int type) {
    return std::string(sceneTypeName(SceneType{type}));
}

std::vector<int> registeredScreens() {
    // The gallery and the monkey ask in the driver's own process, where no app has started.
    if (registry().screens.all().empty()) registerModules();
    std::vector<int> types;
    for (const auto& [type, screen] : registry().screens.all()) types.push_back(static_cast<int>(type));
    return types;
}

int currentScreen() {
    const auto shown = SceneManager::getScreensAndSheets();
    return shown.empty() ? -1 : static_cast<int>(shown.back()->getSceneType());
}

std::vector<Node*> screens() {
    const auto shown = SceneManager::getScreensAndSheets();
    return {shown.begin(), shown.end()};
}

bool isInputLocked() {
    const auto* scene = dynamic_cast<const MainScene*>(Stage::scene());
    const bool contentIsLocked = scene && scene->contentLock->isVisible();
    // The content lock does not count while the burger menu is open, but disabled navigation does.
    return !SceneManager::isAllEnabled() || (contentIsLocked && !SceneManager::isBurgerMenuOpened());
}

int countLoaders() {
    return Stage::scene() ? countLoadersIn(Stage::scene()) : 0;
}

bool isForGuests(int type) {
    return SceneManager::isLoginScene(SceneType{type});
}

bool open(int type) {
    const Registry::Screen* screen = registry().screens.find(SceneType{type});
    // Only registered screens can be opened; true says that the request was made, not that the
    // screen is showing.
    if (!screen) return false;
    if (screen->isSheet) {
        SceneManager::showSceneFromBottom(SceneType{type});
    } else {
        SceneManager::loadScene(SceneType{type});
    }
    return true;
}

}  // namespace zorvic::AppAccess
