#pragma once

#include <optional>
#include <string>

namespace zorvic {

// The body of a GET that succeeds in time. It blocks, and goes past the app's client: no cookies, never offline.
std::optional<std::string> fetchNow(const std::string& url, int timeoutSeconds);

}  // namespace zorvic
