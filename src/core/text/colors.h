#pragma once

// Colours as six hexadecimal digits, without "#". Any thread.

#include <string>
#include <string_view>

#include "engine/scene/color.h"

namespace zorvic::ZorvicStringUtils {

// White for a text of another length. Each pair is read as far as it is hexadecimal.
Color hexColorToColor3B(std::string_view text);
std::string color3BToHexColor(Color color);

}  // namespace zorvic::ZorvicStringUtils
