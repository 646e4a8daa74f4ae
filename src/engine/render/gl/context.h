#pragma once

// The OpenGL context: the host's if it has made one current, or else a surfaceless one of our own. UI thread only.

namespace zorvic::GlContext {

// Opens our own unless one is current. False when there is no driver.
bool ensure();
bool isOwn();
// Closes our own and leaves a host's alone. Either way, the names of OpenGL objects made so far are void.
void close();
// Changes with every close, so that the holder of a name can tell whether it still means anything.
unsigned generation();

}  // namespace zorvic::GlContext
