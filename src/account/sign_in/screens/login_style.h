#pragma once

// The colours and small pieces that the sign-in screens share. UI thread.

#include <string>

#include "ui/toolkit.h"

namespace zorvic::LoginStyle {

constexpr Color kBackground{243, 247, 252};
constexpr Color kBlue{62, 89, 185};
constexpr Color kGreen{60, 187, 95};
constexpr Color kHeading{17, 17, 17};
constexpr Color kHint{135, 135, 135};

void addBackground(Node* screen, Color color);
ColorButton* createButton(Size size, const std::string& caption, Color face = kGreen, Color text = Color::White);
// The label with a line of its colour under it.
Layout* underlined(Label* label);

}  // namespace zorvic::LoginStyle
