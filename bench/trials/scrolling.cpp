#include "base/clock.h"
#include "bench/trials/trials.h"
#include "bench/workload.h"
#include "engine/actions/ui_thread.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/engine.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "hosts/headless/script/app_access.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"

namespace zorvic::bench {
namespace {

// The stretches whose work is compared: as many cards around the twentieth as before the last.
constexpr int kStretchCards = 30, kEarlyStretch = 5, kLateStretch = kCatalogueCards - kStretchCards;
// Between them, drawing is only for every cover to reach the OpenGL driver.
constexpr int kDrawEvery = 8;
constexpr int kMostFrames = 100 * kCatalogueCards;

DynamicLoadingScrollView* findList(Node* node) {
    if (auto* list = dynamic_cast<DynamicLoadingScrollView*>(node)) return list;
    for (Node* child : node->getChildren()) {
        if (auto* list = findList(child)) return list;
    }
    return nullptr;
}

// A finger that flings upwards again and again.
void moveFinger(int frame) {
    constexpr int kMoves = 10, kFramesOfFling = 25;
    constexpr float kFrom = 0.1f, kDistance = 0.7f;
    const int step = frame % kFramesOfFling;
    const Vec2 point = Stage::visibleSize().at({0.5f, kFrom + kDistance * step / kMoves});
    if (step == 0) TouchDispatcher::began(point);
    if (step > 0 && step <= kMoves) TouchDispatcher::moved(point);
    if (step == kMoves) TouchDispatcher::ended(point);
}

// All of a frame but OpenGL: touches, replies, actions, and the walk that lists what is to be drawn.
void workWithoutDrawing(int frame) {
    Clock::advance(kFrameSeconds);
    moveFinger(frame);
    Engine::tick();
    Renderer renderer(Stage::visibleSize());
    Stage::scene()->visit(renderer, {});
    renderer.finish();
}

}  // namespace

void timeScrolling(DrivenApp& app) {
    app.run("open VideoCatalogue");
    const Ref<DynamicLoadingScrollView> list = findList(AppAccess::screens().back());
    Samples allWork, earlyWork, lateWork, frames;
    for (int frame = 0, cards = 0; cards < kCatalogueCards; ++frame) {
        if (frame == kMostFrames) throw DriveFailure("the catalogue ends at card " + std::to_string(cards));
        const double start = wallMs();
        allWork.push_back(timeOf([=] { workWithoutDrawing(frame); }, threadMs));
        const bool isEarly = cards >= kEarlyStretch && cards < kEarlyStretch + kStretchCards;
        if (isEarly || cards >= kLateStretch) {
            if (Display::drawFrame()) frames.push_back(wallMs() - start);
            (isEarly ? earlyWork : lateWork).push_back(allWork.back());
        } else if (frame % kDrawEvery == 0) {
            Display::drawFrame();
        }
        // The rest of a real frame, for pages and covers to arrive in.
        UiQueue::wait(kFrameSeconds);
        cards = std::ssize(list->getAutopositionChildren());
    }
    report("frame_ms", median(frames));
    report("work_p99_ms", percentile(allWork, 99));
    report("early_work_ms", mean(earlyWork));
    report("late_work_ms", mean(lateWork));
    report("peak_mb", peakResidentMb());
}

}  // namespace zorvic::bench
