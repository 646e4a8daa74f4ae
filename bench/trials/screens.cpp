#include <malloc.h>

#include "base/clock.h"
#include "base/log.h"
#include "bench/trials/trials.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/platform/engine.h"
#include "engine/render/display.h"
#include "engine/scene/stage.h"
#include "hosts/headless/script/app_access.h"
#include "service/options.h"

namespace zorvic::bench {
namespace {

// Times the newest screen, sheet or popup from the work that makes it to the end of its first frame. That frame shows
// little of one that slides in, so a slower frame during the slide counts in its place.
class ScreenTimer {
public:
    ScreenTimer() { noticeNewcomers(); }

    void update() {
        constexpr int kSlideFrames = 5;
        constexpr double kSecondsBetween = 0.1;
        if (noticeNewcomers()) {
            Display::drawFrame();
            _milliseconds = wallMs() - _lastUpdate;
            _shownAt = Clock::steady();
            _framesDrawn = 1;
        } else if (_framesDrawn < kSlideFrames && Clock::steady() >= _shownAt + _framesDrawn * kSecondsBetween) {
            _milliseconds = std::max(_milliseconds, timeOf([] { Display::drawFrame(); }));
            ++_framesDrawn;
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
    double _shownAt = 0;
    int _framesDrawn = 0;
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
