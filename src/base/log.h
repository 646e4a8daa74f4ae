#pragma once

#include <functional>
#include <string>

namespace zorvic {

// One line for the platform's log. Any thread. Pass URLs through urlForLog, and never a password or token.
[[gnu::format(printf, 1, 2)]] void logMessage(const char* pattern, ...);

// Where lines go; standard error when the sink is empty. It is called on the logging thread, one line at a time.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace zorvic
