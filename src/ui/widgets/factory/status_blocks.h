#pragma once

// Blocks that say how things stand: no connection, nothing to show, a section's header, the terms of use.

#include <functional>
#include <string>

#include "engine/render/color_layer.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"

namespace zorvic::CustomWidgets {

// The retry control is named "retry". With `removeOnRetry` the panel leaves after the callback.
Layout* createNoConnectionLayout(Size size, std::function<void()> onRetry, const std::string& title,
                                 const std::string& subtitle, Color titleColor, Color subtitleColor, Color iconColor,
                                 bool removeOnRetry);
// The usual one: the standard texts in one colour, leaving after a retry.
Layout* createNoConnectionLayout(Size size, std::function<void()> onRetry, Color color);

// An empty state, as wide as the screen: picture, title, text and one button.
Layout* createState(float height, float maxIconHeight, const std::string& icon, const std::string& title,
                    const std::string& text, const std::string& buttonCaption, Color buttonColor,
                    std::function<void()> onButton);

// The header of a settings section. Title and text may each be empty.
ColorLayer* createBlockTop(float width, const std::string& title, const std::string& text, Color background,
                           TextAlign align);

// A tap runs the callback, which may be empty, and then opens the terms of use in the browser.
Layout* createSubsDescription(float width, float fontSize, Color color, std::function<void()> onOpen);

}  // namespace zorvic::CustomWidgets
