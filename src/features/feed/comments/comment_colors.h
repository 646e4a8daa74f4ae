#pragma once

// The colours that the pieces of the comments screen share.

#include "engine/scene/color.h"

namespace zorvic::CommentColors {

inline constexpr Color kCaption{165, 165, 165};
inline constexpr Color kIdleIcon{188, 188, 188};
inline constexpr Color kLine{237, 237, 237};

}  // namespace zorvic::CommentColors
