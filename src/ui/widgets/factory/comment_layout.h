#pragma once

// The text of a comment.

#include <string>

#include "engine/widgets/layout.h"

namespace zorvic::CustomWidgets {

// Wrapped at `width`. A web link that fills its line or lines is coloured and opens in the browser.
Layout* createCommentLayout(float width, const std::string& text, const std::string& font, float fontSize,
                            Color textColor, Color linkColor);

}  // namespace zorvic::CustomWidgets
