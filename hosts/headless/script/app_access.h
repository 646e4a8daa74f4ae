#pragma once

// The little that the driver asks of the app's navigation directly, and not through touches.

#include <optional>
#include <string>
#include <vector>

namespace zorvic {
class Node;
}

namespace zorvic::AppAccess {

// A screen type, by its number or its name.
std::optional<int> screenType(const std::string& numberOrName);
std::string screenName(int type);
std::vector<int> registeredScreens();

// The type of the topmost sheet, or else of the top screen; -1 when there is none.
int currentScreen();
// The screens and sheets on stage.
std::vector<Node*> screens();
// Whether navigation keeps touches from the screens.
bool isInputLocked();
// The spinners that show in the top screen and above it.
int countLoaders();
bool isForGuests(int type);
// Loads a screen that needs no arguments, or raises it if it is a sheet.
bool open(int type);

}  // namespace zorvic::AppAccess
