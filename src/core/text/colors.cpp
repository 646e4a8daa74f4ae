/*
 * Converts colours to and from hexadecimal text, two digits a channel: "ff8000" becomes 255, 128,
 * 0.
 */
#include "core/text/colors.h"

#include <charconv>

#include "base/text/convert.h"

namespace zorvic::ZorvicStringUtils {

Color hexColorToColor3B(std::string_view text) {
    if (text.size() != 6) return Color::White;
    const auto pairAt = [text](size_t offset) {
        uint8_t value = 0;
        // A pair that starts with no hexadecimal digit leaves `value` at 0.
        std::from_chars(text.data() + offset, text.data() + offset + 2, value, 16);
        return value;
    };
    return {pairAt(0), pairAt(2), pairAt(4)};
}

std::string color3BToHexColor(Color color) {
    return int2hex(color.r) + int2hex(color.g) + int2hex(color.b);
}

}  // namespace zorvic::ZorvicStringUtils
