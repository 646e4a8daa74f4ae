/*
 * Lets Java drive the app. start opens the display and the engine, a frame applies the lifecycle,
 * ticks and draws, and stop takes both down again; these and saveScreenshot act on the calling
 * thread. Touches, text and keys are handed to the UI thread instead. Two atomics hold the shared
 * state: the phase, and whether Java wants the app in the background.
 */
#include "hosts/jvm/engine_natives.h"

#include <atomic>
#include <stdexcept>

#include "app/app.h"
#include "base/files.h"
#include "base/settings.h"
#include "engine/actions/ui_thread.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/engine.h"
#include "engine/platform/java_bridge.h"
#include "engine/render/display.h"
#include "engine/scene/stage.h"

namespace zorvic {
namespace {

using Text = const std::string&;

enum class Phase { Loaded, Running, Stopped };

// Atomic because pause and resume read it without having to be on the UI thread.
std::atomic<Phase> phase = Phase::Loaded;
// The UI thread's queue waits in the background, so a resume could never come through it.
std::atomic<bool> wantsBackground = false;

bool isRunningHere() {
    return phase == Phase::Running && isUiThread();
}

void requireRunningHere() {
    if (!isRunningHere()) throw std::logic_error("Call this between start and stop, on the thread that called start.");
}

void askContextAttributes() {
    // Natives are bound as returning nothing, so the values go back by a call to Java.
    const App::GlContextAttributes bits;
    Java::call(Java::kEngineHelper, "setContextAttributes", bits.redBits, bits.greenBits, bits.blueBits, bits.alphaBits,
               bits.depthBits, bits.stencilBits);
}

void start(int width, int height, Text resourceFolder, Text writableFolder, Text baseUrl) {
    if (phase.exchange(Phase::Running) != Phase::Loaded) throw std::logic_error("The app starts once in a process.");
    if (!baseUrl.empty()) settings().baseUrl = baseUrl;
    // This takes the context that Java has made current, if there is one.
    const bool canDraw = Display::openOffscreen();
    // Without a context App::create is not run, and canDraw picks the message below.
    if (canDraw && Engine::start(App::create(), {{width, height}, resourceFolder, writableFolder})) return;
    phase = Phase::Stopped;
    throw std::runtime_error(canDraw ? "The app did not start." : "There is no OpenGL ES context.");
}

void applyLifecycle() {
    wantsBackground ? Engine::enterBackground() : Engine::enterForeground();
}

template <bool kBackground>
void setBackground() {
    // The flag is stored first, so a call from another thread or before start is not lost: the
    // next frame applies it. On the UI thread a pause takes effect at once, even if no further
    // frame comes.
    wantsBackground = kBackground;
    if (isRunningHere()) applyLifecycle();
}

void frame() {
    requireRunningHere();
    applyLifecycle();
    Engine::tick();
    // Java swaps the buffers after every frame, changed or not.
    Display::drawFrame(true);
}

void saveScreenshot(Text path) {
    requireRunningHere();
    if (!files::write(path, Display::screenshot().encodePng())) throw std::runtime_error("Cannot save the picture.");
}

void stop() {
    requireRunningHere();
    // Leaving Running first means that a pause arriving on this thread during the shutdown just
    // sets the flag.
    phase = Phase::Stopped;
    Engine::shutdown();
    Display::close();
}

// Java counts from the top.
template <void (*kHandle)(Vec2)>
void touch(float x, float y) {
    // The height is read on the UI thread. With a visible height of 640, a y of 100 becomes 540.
    runOnUiThread([x, y] { kHandle({x, Stage::visibleSize().height - y}); });
}

template <void (*kHandle)()>
void onUiThread() {
    runOnUiThread(kHandle);
}

void insertText(Text text) {
    // Captured by copy, since the caller's text may be gone by the time this runs.
    runOnUiThread([text] { Keyboard::insertText(text); });
}

void pressKey(int key) {
    // Checked before the cast: a negative number or one above Return is dropped without an error.
    if (key < 0 || key > static_cast<int>(Keyboard::Key::Return)) return;
    runOnUiThread([key] { Keyboard::press(static_cast<Keyboard::Key>(key)); });
}

}  // namespace

void addEngineNatives() {
    Java::addNative(kEngineClass, "askContextAttributes", askContextAttributes);
    Java::addNative(kEngineClass, "start", start);
    Java::addNative(kEngineClass, "frame", frame);
    Java::addNative(kEngineClass, "saveScreenshot", saveScreenshot);
    Java::addNative(kEngineClass, "stop", stop);
    Java::addNative(kEngineClass, "pause", setBackground<true>);
    Java::addNative(kEngineClass, "resume", setBackground<false>);

    Java::addNative(kEngineClass, "touchBegan", touch<TouchDispatcher::began>);
    Java::addNative(kEngineClass, "touchMoved", touch<TouchDispatcher::moved>);
    Java::addNative(kEngineClass, "touchEnded", touch<TouchDispatcher::ended>);
    Java::addNative(kEngineClass, "touchCancelled", onUiThread<TouchDispatcher::cancelled>);
    Java::addNative(kEngineClass, "insertText", insertText);
    Java::addNative(kEngineClass, "pressKey", pressKey);
    Java::addNative(kEngineClass, "keyboardDismissed", onUiThread<Keyboard::dismiss>);
}

}  // namespace zorvic
