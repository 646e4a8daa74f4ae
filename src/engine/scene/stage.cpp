/*
 * Holds the scene on show and runs the logic part of a frame. A scene change winds the old scene
 * down before the new one enters. The setters raise one redraw flag, which starts out raised and
 * stays so until takeRedrawRequest lowers it.
 */
#include "engine/scene/stage.h"

#include "engine/actions/schedule.h"
#include "engine/actions/ui_thread.h"
#include "engine/scene/node.h"

namespace zorvic::Stage {
namespace {

Size size;
auto& current = *new Ref<Node>;
bool loopRunning = true;
bool redrawWanted = true;

}  // namespace

Size visibleSize() {
    return size;
}

void setVisibleSize(Size newSize) {
    size = newSize;
    setNeedsRedraw();
}

Node* scene() {
    return current;
}

void setScene(Node* scene) {
    if (scene == current) return;
    if (const Ref<Node> old = current) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        // One of the old scene's own handlers may be what replaces it.
        old->retain();
        // releasePending drops this extra reference at the end of the frame, so the handler still
        // has its node when it returns.
        autorelease(old.get());
    }
    current = scene;
    setNeedsRedraw();
    if (!scene) return;
    scene->onEnter();
    // If onEnter itself replaced the scene, this one has already exited and must not hear that its
    // transition finished.
    if (scene->isRunning()) scene->onEnterTransitionDidFinish();
}

void stopFrameLoop() {
    loopRunning = false;
}

void startFrameLoop() {
    loopRunning = true;
    setNeedsRedraw();
}

bool isFrameLoopRunning() {
    return loopRunning;
}

void step(float seconds) {
    if (!loopRunning) return;
    Schedule::beginFrame();
    UiQueue::drain();
    Schedule::advanceAll(seconds);
    RefCounted::releasePending();
}

void setNeedsRedraw() {
    redrawWanted = true;
}
bool needsRedraw() {
    return redrawWanted;
}
bool takeRedrawRequest() {
    return std::exchange(redrawWanted, false);
}

}  // namespace zorvic::Stage
