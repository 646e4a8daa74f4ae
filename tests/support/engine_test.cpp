/*
 * Sets up an engine with a frozen clock and a pinned random source for one test, and lets the test
 * move it by hand. step moves the clock and the stage together, wait turns seconds into steps, and
 * settle and settleUntil drain the UI queue in real time while the stepped clock stands still. The
 * destructor takes the scene down, empties the queue and then compares the number of live nodes
 * with the one taken before the scene existed.
 */
#include "support/engine_test.h"

#include <chrono>

#include "base/clock.h"
#include "base/random.h"
#include "engine/actions/ui_thread.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/stage.h"
#include "engine/storage/key_values.h"
#include "engine/storage/paths.h"

namespace zorvic {
namespace {

// Only a test that is failing ever waits this long.
constexpr std::chrono::seconds kPatience{60};

}  // namespace

EngineTest::EngineTest() : _nodesBefore(Node::liveCount()) {
    UiQueue::claimThread();
    Clock::freeze(kStartTime);
    Random::pin(1);
    Paths::setFolders(ZORVIC_RESOURCE_DIR, writable.path());
    KeyValues::reload();
    Stage::setVisibleSize({720, 1280});
    Stage::startFrameLoop();
    Stage::setScene(Layer::create());
}

EngineTest::~EngineTest() {
    Stage::setScene(nullptr);
    Stage::stopFrameLoop();
    RefCounted::releasePending();
    UiQueue::wait(kPatience.count());
    UiQueue::clear();
    // A second release after the clear, so that what the queued tasks gave up is not counted as a
    // leak.
    RefCounted::releasePending();
    EXPECT_EQ(Node::liveCount(), _nodesBefore) << "nodes outlived the scene";
}

Node* EngineTest::scene() {
    return Stage::scene();
}

void EngineTest::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Clock::advance(kFrame);
        Stage::step(kFrame);
    }
}

void EngineTest::wait(float seconds) {
    // The 0.01 absorbs float error: 0.3 s is 18 frames, and a quotient just above 18 must not
    // round up to 19. With the extra frame it makes 19 steps.
    step(static_cast<int>(std::ceil(seconds / kFrame - 0.01f)) + 1);
}

void EngineTest::settle() {
    settleUntil([] { return WorkInFlight::count() == 0 && (UiQueue::isEmpty() || !Stage::isFrameLoopRunning()); });
}

void EngineTest::settleUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        // Measured on the real clock, since the frozen one would never reach a deadline. The
        // assertion leaves only this function; the test goes on.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "what the test waits for never happened";
        UiQueue::wait(0.002, -1);
        UiQueue::drain();
    }
}

void EngineTest::tap(Vec2 point) {
    TouchDispatcher::began(point);
    TouchDispatcher::ended(point);
}

void EngineTest::tap(const Node* node) {
    ASSERT_NE(node, nullptr);
    tap(node->getWorldBox().center());
}

void EngineTest::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 12;
    TouchDispatcher::began(from);
    for (int move = 1; move <= kMoves; ++move) {
        step();
        TouchDispatcher::moved(from + (to - from) * move / kMoves);
    }
    wait(0.3f);
    TouchDispatcher::ended(to);
}

}  // namespace zorvic
