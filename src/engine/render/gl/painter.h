#pragma once

// Handing a draw list to OpenGL. UI thread only.

#include "engine/render/frame/draw_list.h"

namespace zorvic {

// A window keeps its bottom row first, and a texture its top row.
enum class RowOrder { BottomFirst, TopFirst };

// Draws into the framebuffer that is bound, over `backdrop` if there is one and else over what is there. The host's
// video decoder shares the context, so no state is taken for granted, and the switches are left at their defaults.
void paint(const DrawList& list, RowOrder rows, std::optional<Color> backdrop);

}  // namespace zorvic
