#pragma once

#include <string>

namespace zorvic {

// The interface text of a key. UI thread.
std::string tr(const std::string& key);
// The code of the interface language, such as "ru". Any thread.
std::string currentLanguage();

}  // namespace zorvic
