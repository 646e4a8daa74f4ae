#include "ui/navigation/registry.h"

#include "ui/navigation/scene_manager.h"

namespace zorvic {
namespace {

LinkResult loadLinkedScreen(SceneType screen) {
    SceneManager::loadScene(screen);
    return LinkResult::Opened;
}

bool isListId(const std::string& id) {
    return id.empty() || id == "0" || id == "-1";
}

}  // namespace

void Registry::addLink(std::string key, SceneType screen) {
    links.add(std::move(key), {[screen](const std::string&) { return loadLinkedScreen(screen); }, false});
}

void Registry::addLink(std::string key, SceneType catalogue, std::function<void(const std::string& id)> openItem) {
    addLink(std::move(key), [catalogue, openItem = std::move(openItem)](const std::string& id) {
        if (isListId(id)) return loadLinkedScreen(catalogue);
        openItem(id);
        return LinkResult::Opened;
    });
}

void Registry::addLink(std::string key, LinkRoute route) {
    links.add(std::move(key), {std::move(route)});
}

Registry& registry() {
    static Registry offers;
    return offers;
}

}  // namespace zorvic
