#pragma once

// All that a host needs of the app: it adds the natives, and then hands the application to Engine::start.

#include <memory>

#include "engine/platform/application.h"

namespace zorvic::App {

// The OpenGL context that the app draws in, for the host to create.
struct GlContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 16;
    int stencilBits = 8;
};

constexpr double kFrameInterval = 1.0 / 60;

// Enters every native method, the engine's too, into the bridge's table.
void addNatives();
std::unique_ptr<Application> create();

}  // namespace zorvic::App
