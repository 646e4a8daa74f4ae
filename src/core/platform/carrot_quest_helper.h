#pragma once

// The support chat, which the platform runs. UI thread.

#include <string>
#include <utility>
#include <vector>

namespace zorvic::CarrotQuestHelper {

void openChat();
void setUserProperties(const std::string& email, const std::string& name, const std::string& phone);
void logoutCustomer();

// On this platform the chat sets itself up and follows the user by itself.
inline void init() {}
inline void identifyCustomer(const std::string& /*customerId*/) {}
inline void trackEvent(const std::string& /*name*/, const std::vector<std::pair<std::string, std::string>>&) {}

}  // namespace zorvic::CarrotQuestHelper
