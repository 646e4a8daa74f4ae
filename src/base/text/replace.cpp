/*
 * Replaces every match of a pattern, which is compiled on each call; a malformed one throws
 * std::regex_error.
 */
#include "base/text/replace.h"

#include <regex>

namespace zorvic::ZorvicStringUtils {

std::string replaceByRegex(const std::string& text, const std::string& pattern, const std::string& replacement) {
    return std::regex_replace(text, std::regex(pattern), replacement);
}

}  // namespace zorvic::ZorvicStringUtils
