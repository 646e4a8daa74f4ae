/*
 * Gathers complaints from the log, from the picture and text handlers and from a comparison of
 * screens between checks, then throws them together as one AppFault. The constructor installs
 * global handlers that hold `this`, and the destructor takes them out again. The mutex guards the
 * log and the complaints, while the remembered screens are touched only from check().
 */
#include "hosts/headless/checks/watchdog.h"

#include <typeinfo>

#include "base/log.h"
#include "core/localization/localization_api_manager.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"
#include "hosts/headless/script/app_access.h"
#include "hosts/headless/script/command.h"

namespace zorvic {
namespace {

constexpr std::array kSecretMarks = {"password=", "access_token=", "autologin=", "autologin_key=", "&code="};

void collect(Node* node, std::vector<Weak<Node>>& nodes) {
    // Weak references let a node die as usual; the later check looks at what is still alive.
    nodes.emplace_back(node);
    for (Node* below : node->getChildrenAndParts()) collect(below, nodes);
}

}  // namespace

Watchdog::Watchdog() {
    setLogSink([this](const std::string& line) {
        if (std::ranges::any_of(kSecretMarks, [&](const char* mark) { return line.find(mark) != std::string::npos; })) {
            complain("a secret is in the log: " + line);
        }
        // Locked only now because complain() takes the same mutex, which cannot be locked twice by
        // one thread.
        const std::lock_guard lock(_mutex);
        _log.push_back(line);
    });
    TextureCache::setFailureHandler([this](const std::string& name) {
        // A full path is a cached download, which may well be damaged.
        if (!name.empty() && !name.starts_with('/')) complain("the picture " + name + " is missing");
    });
    LocalizationAPIManager::setMissingKeyHandler(
        [this](const std::string& key) { complain("the text " + key + " is missing"); });
}

Watchdog::~Watchdog() {
    setLogSink(nullptr);
    TextureCache::setFailureHandler(nullptr);
    LocalizationAPIManager::setMissingKeyHandler(nullptr);
}

void Watchdog::complain(std::string complaint) {
    const std::lock_guard lock(_mutex);
    _complaints.push_back(std::move(complaint));
}

void Watchdog::check() {
    // Must come before the lock, as it may call complain().
    checkScreens();
    const std::lock_guard lock(_mutex);
    std::string all;
    // The set drops repeats, so a picture reported missing twenty times is named once.
    for (const std::string& complaint : std::set(_complaints.begin(), _complaints.end())) all += "\n  " + complaint;
    _complaints.clear();
    if (!all.empty()) throw AppFault("the run is spoilt:" + all);
}

void Watchdog::checkScreens() {
    // Nodes that merely await release would otherwise look like leftovers.
    RefCounted::releasePending();
    const auto isOnStage = [](const Node* node) { return Stage::scene() && Stage::scene()->contains(node); };
    std::vector<Node*> roots = AppAccess::screens();
    // The old list is emptied here and rebuilt at the end, so screens still on stage are recorded
    // again with their present nodes.
    for (const Screen& screen : std::exchange(_screens, {})) {
        if (isOnStage(screen.root)) {
            // One that is sliding out has left the stack already.
            if (std::ranges::count(roots, screen.root.get()) == 0) roots.push_back(screen.root.get());
            continue;
        }
        // Once the root has left the stage, a remembered node that is alive and off the stage is a
        // leftover. One that has moved elsewhere on the stage is accepted, and only the first
        // leftover of a screen is reported.
        const auto left =
            std::ranges::find_if(screen.nodes, [&](const Node* node) { return node && !isOnStage(node); });
        if (left != screen.nodes.end()) {
            const Node& node = *left->get();
            complain(std::string("a node outlived its screen: ") + typeid(node).name() + " " + node.getName());
        }
    }
    for (Node* root : roots) collect(root, _screens.emplace_back(Screen{root}).nodes);
}

std::vector<std::string> Watchdog::log() const {
    const std::lock_guard lock(_mutex);
    return _log;
}

void Watchdog::forgetLog() {
    const std::lock_guard lock(_mutex);
    _log.clear();
}

}  // namespace zorvic
