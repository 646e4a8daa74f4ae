#pragma once

// The marks of filter options, for the sheet's cells and the popup's rows. UI thread.

#include <string>

#include "engine/scene/node.h"

namespace zorvic::FilterOptions {

// The icons of the filters and the sorts are drawn larger than they are shown, so that big screens keep them sharp.
constexpr float kIconDensity = 2;

// Three bars, of which `difficulty` are lit.
Node* createDifficultyMark(int difficulty, Color hardColor);
// The picture at that scale, or for a user's id the photo with that side. Null for anything else.
Node* createIconMark(const std::string& icon, float scale, float photoSide);

}  // namespace zorvic::FilterOptions
