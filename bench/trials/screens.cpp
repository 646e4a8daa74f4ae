#include <malloc.h>

#include "base/clock.h"
#include "base/log.h"
#include "bench/trials/trials.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/platform/engine.h"
#include "engine/render/display.h"
#include "engine/scene/stage.h"
#include "hosts/headless/app_access.h"
#include "service/options.h"

namespace zorvic::bench {
namespace {

// Times the newest screen, sheet or popup: the work in which it was made, and its first drawing. That is put off until
// it has slid in, or else little of it would be drawn.
class ScreenTimer {
public:
    ScreenTimer() { noticeNewcomers(); }

    void update() {
        constexpr double kSlideSeconds = 0.6;
        if (noticeNewcomers()) {
            _milliseconds = wallMs() - _lastUpdate;
            _drawAt = Clock::steady() + kSlideSeconds;
        } else if (_drawAt && Clock::steady() >= *_drawAt) {
            _milliseconds += timeOf([] { Display::drawFrame(true); });
            _drawAt.reset();
        }
        _lastUpdate = wallMs();
    }
    double milliseconds() const { return _milliseconds; }

private:
    bool noticeNewcomers() {
        std::vector<Node*> shown = AppAccess::screens();
        for (Node* popup : Stage::scene()->getChildren()) shown.push_back(popup);
        std::erase_if(shown, [this](Node* node) { return std::ranges::count(_known, node, &Weak<Node>::get) > 0; });
        _known.insert(_known.end(), shown.begin(), shown.end());
        return !shown.empty();
    }

    std::vector<Weak<Node>> _known;
    double _lastUpdate = wallMs();
    double _milliseconds = 0;
    std::optional<double> _drawAt;
};

}  // namespace

void timeStart(const DeviceProfile& device) {
    setLogSink([](const std::string&) {});
    HeadlessSide side(device);
    if (!Display::openOffscreen() || !side.launch(device.size, service::builtResourceFolder())) {
        throw DriveFailure("the app did not start");
    }
    Engine::tick();
    if (!Display::drawFrame() || !isSignedIn() || AppAccess::screens().empty()) {
        throw DriveFailure("the first frame does not show a signed-in user's screen");
    }
    report("first_frame_at", wallMs());
    Engine::shutdown();
    Display::close();
}

void timeScreen(DrivenApp& app, const std::string& name) {
    // The first frame of all pays for the OpenGL driver's own start.
    Display::drawFrame();
    ScreenTimer timer;
    app.observe([&] { timer.update(); });
    app.run("open " + name);
    app.observe({});
    report("screen_ms", timer.milliseconds());
}

void countIdleDraws(DrivenApp& app) {
    app.run("open VideoCatalogue");
    int draws = 0;
    app.observe([&] { draws += Display::drawFrame(); });
    app.run("wait 1");
    app.observe({});
    report("draws", draws);
}

void weighExerciseRounds(DrivenApp& app) {
    constexpr int kWarmingRounds = 10, kRounds = 200;
    const auto memoryAfter = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (const char* line : {"link type=vp&id=1007", "wait", "expect screen VideoWatch", "tap #start", "wait",
                                     "expect screen VideoWork", "open VideoCatalogue", "forget"}) {
                app.run(line);
            }
        }
        malloc_trim(0);
        return residentMb();
    };
    app.run("open VideoCatalogue");
    const double before = memoryAfter(kWarmingRounds);
    report("growth_mb", memoryAfter(kRounds) - before);
}

}  // namespace zorvic::bench
