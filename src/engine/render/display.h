#pragma once

// Drawing the stage with OpenGL ES 2, in the context that the host has made current (it needs a stencil buffer) or
// else in a surfaceless one. UI thread only.

#include "engine/render/image.h"

namespace zorvic::Display {

// Makes a surfaceless context current, for hosts and tests without a window. False when there is no driver.
bool openOffscreen();
// Draws the scene into the framebuffer that is bound (the offscreen one after openOffscreen), unless it would look as
// it did last time and `force` is off. Says whether it drew.
bool drawFrame(bool force = false);
// The scene as it is now.
Image screenshot();
// Frees every OpenGL object; call before the context goes.
void close();

}  // namespace zorvic::Display
