#pragma once

// The native methods of the Java class "Engine", by which Java runs the app: start, frames, touches, text and the
// lifecycle. java/com/zorvic/english/Engine.java says what each does, and on which thread.

namespace zorvic {

constexpr const char* kEngineClass = "Engine";

void addEngineNatives();

}  // namespace zorvic
