#pragma once

// Pictures in one call. None returns null: a missing file gives an empty sprite. UI thread.

#include <string>

#include "engine/render/sprite.h"

namespace zorvic {

// At its own size.
Sprite* picture(const std::string& file);
// Scaled uniformly to that height or width.
Sprite* picture(const std::string& file, float height, Color tint = Color::White);
Sprite* pictureOfWidth(const std::string& file, float width, Color tint = Color::White);

// Shows the middle of the sprite's texture over the whole of `size`, undistorted, with corners of that radius.
void cropToFill(Sprite* sprite, Size size, float cornerRadius = 0);

}  // namespace zorvic
