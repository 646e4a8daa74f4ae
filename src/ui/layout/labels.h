#pragma once

// Labels in one call, and ways to make them fit. UI thread.

#include <string>

#include "engine/text/label.h"
#include "ui/style/colors.h"

namespace zorvic {

Label* makeLabel(const std::string& text, const std::string& font, float size, Color color);
Label* regularLabel(const std::string& text, float size, Color color = QVColor::getDarkGreyBlue());
Label* boldLabel(const std::string& text, float size, Color color = QVColor::getDarkGreyBlue());
Label* italicLabel(const std::string& text, float size, Color color = QVColor::getDarkGreyBlue());

// Each returns the label it was given.

// Exactly `width` wide, on as many lines as it takes.
Label* wrapped(Label* label, float width, TextAlign align = TextAlign::Left);
// Cut short with "..." where it is wider than `width`.
Label* ellipsized(Label* label, float width);
// Wrapped at `width`, and cut short with "..." where it takes more than `maxLines`.
Label* clampedToLines(Label* label, float width, int maxLines, TextAlign align = TextAlign::Left);

}  // namespace zorvic
