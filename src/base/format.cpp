/*
 * Formats in two passes: one vsnprintf call measures, the next fills a string of that length.
 */
#include "base/format.h"

#include <algorithm>
#include <cstdio>

namespace zorvic {

std::string formatText(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatTextV(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatTextV(const char* pattern, va_list arguments) {
    va_list measured;
    // Each pass uses up its va_list, so measuring needs a copy.
    va_copy(measured, arguments);
    // A failed measurement is negative and counts as length 0.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, measured)), '\0');
    va_end(measured);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace zorvic
