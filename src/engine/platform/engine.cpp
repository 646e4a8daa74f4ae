/*
 * Takes an application through its life on the UI thread. `start` prepares the folders, stored
 * values and stage before the application launches, `tick` steps the stage by the time since the
 * tick before, and the background calls pass on real changes only. `shutdown` takes down the
 * scene, the transfers and the queue before the application itself. `start` resets the state kept
 * here, so it can follow a shutdown.
 */
#include "engine/platform/engine.h"

#include <filesystem>
#include <optional>

#include "base/clock.h"
#include "base/files.h"
#include "engine/actions/ui_thread.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/net/cookie_jar.h"
#include "engine/net/http_client.h"
#include "engine/scene/stage.h"
#include "engine/storage/key_values.h"
#include "engine/storage/paths.h"
#include "engine/widgets/video_player.h"

namespace zorvic::Engine {
namespace {

constexpr double kShutdownWait = 5;

// Never destroyed, so an application still there at exit is not torn down with the statics.
auto& application = *new std::unique_ptr<Application>;
std::optional<double> lastTick;
bool inBackground = false;

// A kill in the middle of files::write leaves its temporary file behind.
void removeUnfinishedWrites(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // With `error` given, a failure does not throw: it ends the walk, and the start goes on.
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        if (entry->path().filename().native().starts_with(".writing-")) files::remove(entry->path());
    }
}

}  // namespace

void addNatives() {
    CookieJar::addNatives();
    VideoPlayer::addNatives();
}

bool start(std::unique_ptr<Application> newApplication, const Config& config) {
    UiQueue::claimThread();
    if (!files::createDirectories(config.writableFolder)) return false;
    removeUnfinishedWrites(config.writableFolder);
    Paths::setFolders(config.resourceFolder, config.writableFolder);
    KeyValues::reload();
    Stage::setVisibleSize(config.visibleSize);
    Stage::startFrameLoop();
    lastTick.reset();
    inBackground = false;
    // Stored before the launch, since the background calls do nothing without an application. A
    // launch that returns false leaves it in place.
    application = std::move(newApplication);
    return application->applicationDidFinishLaunching();
}

void tick() {
    if (!Stage::isFrameLoopRunning()) {
        lastTick.reset();
        return;
    }
    const double now = Clock::steady();
    // Ticks at 10.0 and 10.016 give steps of 0 and 0.016 seconds: an empty `lastTick` counts as
    // now.
    const double previous = std::exchange(lastTick, now).value_or(now);
    Stage::step(static_cast<float>(std::max(0.0, now - previous)));
}

void enterBackground() {
    // A second call in a row stops here, and so does one without an application, which leaves the
    // flag as it was.
    if (!application || std::exchange(inBackground, true)) return;
    TouchDispatcher::cancelled();
    application->applicationDidEnterBackground();
}

void enterForeground() {
    if (!application || !std::exchange(inBackground, false)) return;
    // With no ticks meanwhile, an hour away would otherwise reach the stage as one step of 3600
    // seconds.
    lastTick.reset();
    application->applicationWillEnterForeground();
}

void shutdown() {
    Stage::setScene(nullptr);
    Stage::stopFrameLoop();
    RefCounted::releasePending();
    // Downloads and uploads run transfers of their own, which only being offline cuts.
    const bool wasOffline = HttpClient::isOffline();
    HttpClient::setOffline(true);
    UiQueue::wait(kShutdownWait);
    HttpClient::shutdown();
    // The flag outlives the loop and `start` does not set it, so the host's choice is put back.
    HttpClient::setOffline(wasOffline);
    // After the client's shutdown, since ending its loop posts once more.
    UiQueue::clear();
    RefCounted::releasePending();
    application.reset();
}

}  // namespace zorvic::Engine
