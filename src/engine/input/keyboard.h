#pragma once

// Typing, from the host to the edit box that is open. Without one, input is dropped. UI thread only.

#include <string>

namespace zorvic::Keyboard {

// The numbers cross the Java bridge.
enum class Key { Backspace = 0, Delete = 1, Left = 2, Right = 3, Home = 4, End = 5, Return = 6 };

// Typed or pasted text.
void insertText(const std::string& text);
void press(Key key);
// The user has put the keyboard away.
void dismiss();
bool isOpen();

}  // namespace zorvic::Keyboard
