#pragma once

#include <cstdarg>
#include <string>

namespace zorvic {

// printf into a string. The pattern is always the program's own, never a text that came from outside.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* pattern, ...);
std::string formatTextV(const char* pattern, va_list arguments);

}  // namespace zorvic
