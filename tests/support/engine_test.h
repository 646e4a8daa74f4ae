#pragma once

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "support/fake_java.h"
#include "support/temp_dir.h"

namespace zorvic {

// A 720 x 1280 stage with an empty scene, the built resources, an empty writable folder, a stepped clock and a fake
// Java side. A test fails if it leaves a node alive. A node that a test holds across frames needs a parent or a Ref.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;
    // 2026-03-10 12:00:00 UTC
    static constexpr int64_t kStartTime = 1'773'144'000;

    EngineTest();
    ~EngineTest() override;

    static Node* scene();
    template <class T>
    static T* show(T* node) {
        scene()->addChild(node);
        return node;
    }

    static void step(int frames = 1);
    // Steps through that many seconds, and one frame for actions to start.
    static void wait(float seconds);
    // Runs the UI-thread queue, without moving the clock, until no worker or request is in flight.
    static void settle();
    // The same until the condition holds; fails the test when it never does.
    static void settleUntil(const std::function<bool()>& condition);

    // Real touches, in world space.
    static void tap(Vec2 point);
    static void tap(const Node* node);
    // The finger rests before it lifts, so that nothing is flung.
    static void drag(Vec2 from, Vec2 to);

    TempDir writable;
    FakeJava java;

private:
    size_t _nodesBefore;
};

}  // namespace zorvic
