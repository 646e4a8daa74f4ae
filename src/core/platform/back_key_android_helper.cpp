/*
 * Chooses who handles the back key. Popups form a list in order of opening, with the screen's
 * receiver apart as the fallback; executeCallback drops the freed popups, then calls the last one
 * left or else the screen.
 */
#include "core/platform/back_key_android_helper.h"

#include <algorithm>
#include <vector>

#include "core/platform/java_classes.h"
#include "engine/scene/node.h"

namespace zorvic::BackKeyAndroidHelper {
namespace {

struct Receiver {
    Weak<Node> node;
    std::function<void()> onBack;
};

std::vector<Receiver> popupCallbacks;
Receiver target;

// Must run before a receiver is chosen: a popup freed without being removed would otherwise take
// the key from those below it.
void forgetFreedPopups() {
    std::erase_if(popupCallbacks, [](const Receiver& popup) { return !popup.node; });
}

}  // namespace

void setCurrentBackKeyCallback(Node* screen, std::function<void()> onBack) {
    target = {screen, std::move(onBack)};
}

void addBackKeyPopupCallback(Node* popup, std::function<void()> onBack) {
    forgetFreedPopups();
    if (std::ranges::any_of(popupCallbacks, [popup](const Receiver& other) { return other.node == popup; })) return;
    popupCallbacks.push_back({popup, std::move(onBack)});
}

void removeBackKeyPopupCallback(const Node* popup) {
    std::erase_if(popupCallbacks, [popup](const Receiver& other) { return other.node == popup; });
}

void executeCallback() {
    forgetFreedPopups();
    // With popups A and B added in that order, B gets the key; once B is removed A does, and then
    // the screen.
    const Receiver& receiver = popupCallbacks.empty() ? target : popupCallbacks.back();
    guarded(receiver.node.get(), receiver.onBack)();
}

void reset() {
    popupCallbacks.clear();
    target = {};
}

void lockBackKey() {
    Java::call(Java::kActivity, "lockBackKey");
}

void unlockBackKey() {
    Java::call(Java::kActivity, "unlockBackKey");
}

}  // namespace zorvic::BackKeyAndroidHelper
