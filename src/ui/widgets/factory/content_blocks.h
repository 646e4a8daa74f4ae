#pragma once

// Blocks that describe a piece of content and its author.

#include <string>
#include <vector>

#include "engine/widgets/layout.h"
#include "model/filter.h"
#include "ui/widgets/basic/sprite_url.h"

namespace zorvic::CustomWidgets {

// "12 phrases"; empty for none.
std::string phraseCountText(int count);

// The user's photo in a circle; transparent, at the same size, until it arrives or when there is none.
SpriteUrl* createUserAvatar(int userId, Size size, Vec2 anchor = Anchor::Center);

constexpr Color kHardColor{229, 119, 109};

// Three bars, of which `difficulty` are lit.
Layout* createDifficultLayout(int difficulty, int height);
Layout* createDifficultLayout(int difficulty, int height, int barWidth, Color hardColor);
// Overlapping flags.
Layout* createAccentsLayout(float height, const std::vector<ZorvicStructs::FilterAccent>& accents);

// What is empty or 0 is left out.
struct TaskDescription {
    std::string title{};
    std::string date{};
    std::string authorId{};
    std::string authorName{};
    std::string underName{};
    int phraseCount = 0;
    std::vector<ZorvicStructs::FilterAccent> accents{};
    int difficulty = 0;
};

Layout* createTaskDescription(float width, const TaskDescription& task);

}  // namespace zorvic::CustomWidgets
