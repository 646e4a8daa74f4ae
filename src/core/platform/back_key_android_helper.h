#pragma once

// Gives the back key to the popup opened last, or else to the current screen. It keeps no receiver alive, and one that
// is gone no longer counts. UI thread.

#include <functional>

namespace zorvic {

class Node;

namespace BackKeyAndroidHelper {

void setCurrentBackKeyCallback(Node* screen, std::function<void()> onBack);
template <class Screen>
void setCurrentBackKeyCallback(Screen* screen) {
    setCurrentBackKeyCallback(screen, [screen] { screen->androidBackCallback(); });
}

// A popup that is registered already keeps its place and its first callback.
void addBackKeyPopupCallback(Node* popup, std::function<void()> onBack);
template <class Popup, class Base>
void addBackKeyPopupCallback(Popup* popup, void (Base::*onBack)()) {
    addBackKeyPopupCallback(popup, [popup, onBack] { (popup->*onBack)(); });
}
void removeBackKeyPopupCallback(const Node* popup);

void executeCallback();
// Forgets the popups and the screen.
void reset();

// While it is locked, the platform holds the key back.
void lockBackKey();
void unlockBackKey();

}  // namespace BackKeyAndroidHelper
}  // namespace zorvic
