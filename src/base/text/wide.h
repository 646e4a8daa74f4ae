#pragma once

// Texts as one code point for each element, for work that must see characters and not bytes. Any thread.

#include <string>
#include <string_view>

namespace zorvic::ZorvicStringUtils {

// Whatever is not valid becomes U+FFFD.
std::wstring string2wstring(std::string_view text);
std::string wstring2string(std::wstring_view text);

// The least number of insertions, deletions and substitutions that turn one text into the other.
int LevenshteinDistance(std::wstring_view a, std::wstring_view b);

}  // namespace zorvic::ZorvicStringUtils
