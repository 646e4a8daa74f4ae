#pragma once

// Touch areas and picture buttons. Like all of CustomWidgets: UI thread, and what `create...` makes has no parent yet.

#include <string>

#include "engine/widgets/button.h"

namespace zorvic::CustomWidgets {

Widget* createWidget(Size size, Vec2 anchor = Anchor::Center);
Widget* createWidgetTouchable(Size size, Vec2 anchor = Anchor::Center);

// Nine-sliced.
Button* createButton(const std::string& normal, const std::string& pressed, Size size, Vec2 anchor = Anchor::Center);
// Invisible: the base of buttons that are drawn by their children.
Button* createAlphaButton(Size size, Vec2 anchor = Anchor::Center);
Button* createWhiteButton(Size size, Vec2 anchor = Anchor::Center);
Button* createWhiteRoundedButton(Size size, Vec2 anchor = Anchor::Center);
Button* createRoundedButton(Size size, float radius, Color fill, Vec2 anchor = Anchor::Center, float borderWidth = 0,
                            Color borderColor = {});

}  // namespace zorvic::CustomWidgets
