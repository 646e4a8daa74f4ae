#pragma once

// What a host calls to run an application. The thread that calls `start` is the UI thread and has the OpenGL context.
// Input goes to TouchDispatcher and Keyboard, and drawing is Display's.

#include <memory>
#include <string>

#include "engine/platform/application.h"
#include "engine/scene/geometry.h"

namespace zorvic::Engine {

struct Config {
    Size visibleSize;
    std::string resourceFolder;
    std::string writableFolder;
};

// Adds the engine's own natives to the bridge's table.
void addNatives();
bool start(std::unique_ptr<Application> application, const Config& config);
// One frame of logic, as long as the steady clock has moved since the last; about zero after a restart of the loop.
void tick();
void enterBackground();
void enterForeground();
// Cuts the transfers, waits for the workers and frees the scene.
void shutdown();

}  // namespace zorvic::Engine
