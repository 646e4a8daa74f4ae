#pragma once

// Rounded and bordered rectangles, lines, and the colour of a progress.

#include "engine/render/color_layer.h"
#include "engine/render/rounded_box.h"
#include "engine/render/texture.h"

namespace zorvic::CustomWidgets {

// How much of a raised shape's height is the darker band along its bottom.
constexpr float kShadowShare = 0.05f;

// Anchored at the centre.
RoundedBox* createRoundedSprite(Size size, float radius, Color fill, float borderWidth = 0, Color borderColor = {},
                                bool shadow = false);
RoundedBox* createRectSpriteWithColorAndBorder(Size size, Color fill, float borderWidth, Color borderColor);
// Whole dashes only. Make a sprite of it within the frame.
Texture* createDottedLineTexture(Size size, Color color, float dashLength, float gap);

// One pixel high, along that edge of the node.
ColorLayer* addBottomLine(Node* node, Color color);
ColorLayer* addTopLine(Node* node, Color color);

// What lies under a raised face of that colour.
Color getShadowColor(Color face);
// That share of the way, each channel cut to a whole number. Opaque.
Color blendColors(Color from, Color to, float share);
Color getProgressColor(int percent, Color atNone, Color atHalf, Color atFull);
// From red over orange to green.
Color getProgressColor(int percent);

}  // namespace zorvic::CustomWidgets
