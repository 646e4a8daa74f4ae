#pragma once

#include <functional>
#include <string>

namespace zorvic {

constexpr const char* kDemoAccount = "demo@example.com";

// Signs the running app in to one of the local service's sample accounts, past the sign-in screens, and loads the
// first screen. UI thread.
void signInToSample(const std::string& email, std::function<void(bool succeeded)> done);

}  // namespace zorvic
