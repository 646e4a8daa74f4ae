#pragma once

// The shader programs, each compiled when it is first needed. UI thread only.

#include "engine/render/frame/draw_list.h"

namespace zorvic::Programs {

enum Attribute : unsigned { kPosition, kUv, kColor };

// Switches to the cheapest program that can draw in that state and sets its uniforms. A position times `scale`, plus
// `offset`, is in clip space.
void use(const DrawState& state, Vec2 scale, Vec2 offset);
void clear();

}  // namespace zorvic::Programs
