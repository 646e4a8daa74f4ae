#pragma once

// The one scene and the area it is shown in. UI thread only.

#include "engine/scene/geometry.h"

namespace zorvic {
class Node;
}

namespace zorvic::Stage {

// In pixels; a rotation swaps the sides.
Size visibleSize();
void setVisibleSize(Size size);

Node* scene();
// Exits and cleans up the old scene and enters the new one, at once. The stage owns it. Null clears the stage.
void setScene(Node* scene);

// While the frame loop is stopped nothing moves and the UI-thread queue waits.
void stopFrameLoop();
void startFrameLoop();
bool isFrameLoopRunning();

// One frame of logic: the UI-thread queue, actions and timers, then the release of unclaimed objects.
void step(float seconds);

void setNeedsRedraw();
bool needsRedraw();
// Says whether something shown has changed since the last call.
bool takeRedrawRequest();

}  // namespace zorvic::Stage
