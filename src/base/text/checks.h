#pragma once

#include <string>
#include <string_view>

namespace zorvic::Utils {

// A loose test that catches slips of the finger; the service has the last word.
bool isEmailFormat(std::string_view text);

// Whether `other` is newer than `current`. Parts compare as numbers, and "1.2.0" is newer than "1.2".
bool isVersionNewer(const std::string& current, const std::string& other);

}  // namespace zorvic::Utils
