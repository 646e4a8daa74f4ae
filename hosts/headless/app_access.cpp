/*
 * Gives fixed answers about the app's screens: none are registered or open, the current one is -1,
 * and input is not locked.
 */
#include "hosts/headless/app_access.h"

namespace zorvic::AppAccess {

std::optional<int> screenType(const std::string&) {
    return std::nullopt;
}
std::string screenName(int type) {
    return std::to_string(type);
}
std::vector<int> registeredScreens() {
    return {};
}
int currentScreen() {
    return -1;
}
std::vector<Node*> screens() {
    return {};
}
bool isInputLocked() {
    return false;
}
bool open(int) {
    return false;
}

}  // namespace zorvic::AppAccess
