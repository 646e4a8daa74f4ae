#pragma once

// Cutting a text into pieces, and joining pieces. Any thread.

#include <string>
#include <string_view>
#include <vector>

#include "base/text/replace.h"

namespace zorvic::ZorvicStringUtils {

// The pieces between separators. Empty pieces are kept, except the last: "a,,b," gives "a", "" and "b".
template <class Char>
std::vector<std::basic_string<Char>> getPartedBy(const std::basic_string<Char>& text, TextOf<Char> separator) {
    std::vector<std::basic_string<Char>> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

std::vector<std::string> getStringPartedBySpaces(const std::string& text);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace zorvic::ZorvicStringUtils

namespace zorvic::Utils {

// By the rule of getPartedBy.
std::vector<std::string> getPartedStringBy(const std::string& text, std::string_view separator);

// The words of a subtitle line. What stands in <expr>...</expr>, [explanation: ...] or {...} stays in one word,
// without its markers.
std::vector<std::string> getWordsFromSubtitle(std::string_view subtitle);

}  // namespace zorvic::Utils
