#pragma once

// Replacing parts of a text. Any thread.

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

namespace zorvic::ZorvicStringUtils {

// A view that takes no part in deduction, so that literals and strings both fit.
template <class Char>
using TextOf = std::type_identity_t<std::basic_string_view<Char>>;

// One pass from left to right: what a replacement brings together is not looked at again.
template <class Char>
void replaceEach(std::basic_string<Char>& text, TextOf<Char> search, TextOf<Char> replacement) {
    if (search.empty()) return;
    for (size_t at = text.find(search); at != text.npos; at = text.find(search, at + replacement.size())) {
        text.replace(at, search.size(), replacement);
    }
}

// Replaces until no occurrence is left, those that a replacement brings together included. A replacement that holds
// the search text could never get there, and gets one pass.
template <class Char>
void replaceAll(std::basic_string<Char>& text, TextOf<Char> search, TextOf<Char> replacement) {
    if (replacement.find(search) != replacement.npos) return replaceEach(text, search, replacement);
    for (size_t at = text.find(search); at != text.npos; at = text.find(search, at - std::min(at, search.size() - 1))) {
        text.replace(at, search.size(), replacement);
    }
}

// ECMAScript syntax. Matching recurses for each character of a match, so a pattern that can span a long stretch of
// outside text overflows the stack: scan such text by hand.
std::string replaceByRegex(const std::string& text, const std::string& pattern, const std::string& replacement);

}  // namespace zorvic::ZorvicStringUtils
