/*
 * Builds small node trees and checks how they are placed, drawn, touched, animated and taken
 * apart. Many tests change the tree from inside a callback, such as a touch handler, an enter or
 * exit hook or a timer, because the engine is then still walking the nodes or running the very
 * function being removed. Time moves only when a test calls step(), wait() or Stage::step(), so
 * the effects can be counted frame by frame. Listeners and actions write into one shared list that
 * shows their order.
 */
#include "engine/actions/actions.h"
#include "engine/actions/ui_thread.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"

namespace zorvic {
namespace {

using testing::ElementsAre;

class Scene : public EngineTest {
protected:
    static Node* add(Node* parent, const std::string& name, int zOrder = 0) {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, zOrder);
        return node;
    }

    Node* listen(Node* node, bool swallows = false) {
        const auto hear = [this, node](const char* what) { heard.push_back(node->getName() + what); };
        // Returning true claims the touch, which the listener needs in order to hear how it goes
        // on.
        node->addTouchListener({.onBegan = [=](const Touch&) { return hear(""), true; },
                                .onMoved = [=](const Touch&) { hear(" moved"); },
                                .onEnded = [=](const Touch&) { hear(" ended"); },
                                .onCancelled = [=](const Touch*) { hear(" cancelled"); },
                                .swallows = [=] { return swallows; }});
        return node;
    }

    std::vector<std::string> heard;
};

TEST_F(Scene, AChildIsPlacedFromItsParentsCornerAndTurnsClockwise) {
    Node* parent = add(scene(), "parent");
    parent->setContentSize({100, 40});
    parent->setAnchorPoint(Anchor::Center);
    parent->setPosition(200, 200);
    parent->setScale(2, -1);
    // The corner lies 50 left of and 20 below the anchor. The scale makes that 100 left and,
    // flipped, 20 above, so 200, 200 becomes 100, 220.
    EXPECT_EQ(parent->convertToWorldSpace({0, 0}), Vec2(100, 220));
    EXPECT_EQ(parent->getBoundingBox(), Rect(100, 180, 200, 40));

    parent->setScale(1);
    parent->setRotation(90);
    // The right end lies 50 to the right of the anchor, and a clockwise quarter turn brings it 50
    // below, to 200, 150.
    const Vec2 rightEnd = parent->convertToWorldSpace({100, 20});
    EXPECT_LT((rightEnd - Vec2(200, 150)).length(), 1e-3);
    EXPECT_LT((parent->convertToNodeSpace(rightEnd) - Vec2(100, 20)).length(), 1e-3);

    Layer* layer = show(Layer::create());
    layer->setAnchorPoint(Anchor::Center);
    layer->setScale(0.5);
    // A layer shrinks towards its lower left corner even with its anchor at the center: at half
    // scale its 720 by 1280 still start at 0, 0.
    EXPECT_EQ(layer->getWorldBox(), Rect(0, 0, 360, 640));
}

TEST_F(Scene, OpacityCascadesOnlyWhenAsked) {
    Node* parent = add(scene(), "parent");
    Node* child = add(parent, "child");
    // 51 is a fifth of 255, so a child at full opacity shows 51 once the parent's opacity is
    // passed on.
    parent->setOpacity(51);
    EXPECT_EQ(child->getDisplayedColor().a, 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedColor().a, 51);
}

TEST_F(Scene, TouchesGoTopDownUntilSwallowed) {
    listen(add(scene(), "unreached", -2));
    listen(add(scene(), "wall", -1), true);
    Node* parent = listen(add(scene(), "parent"));
    listen(add(parent, "behind", -1));
    Node* first = listen(add(parent, "first"));
    listen(add(parent, "second"));
    Node* hidden = add(scene(), "hidden", 5);
    listen(add(hidden, "under hidden"), true);
    hidden->setVisible(false);
    // Setting the same order again still moves the node above its equals, so "first" now hears the
    // touch before "second". Children with a negative order come after their parent.
    first->setLocalZOrder(0);

    TouchDispatcher::began({1, 1});
    EXPECT_THAT(heard, ElementsAre("first", "second", "parent", "behind", "wall"));
}

TEST_F(Scene, ListenersArePausedAndCancelledInMidGesture) {
    Node* parent = add(scene(), "parent");
    listen(add(parent, "paused"));
    Node* other = listen(add(scene(), "other"));
    TouchDispatcher::began({1, 1});
    heard.clear();
    parent->pauseTouches();
    TouchDispatcher::sendGraphPriorityListenersCancelEvent(other);
    TouchDispatcher::moved({5, 5});
    TouchDispatcher::ended({5, 5});
    // Pausing alone calls nothing: although the pause came first, "paused cancelled" is heard
    // second. Neither listener hears the move or the end.
    EXPECT_THAT(heard, ElementsAre("other cancelled", "paused cancelled"));
}

class Leaver : public Node {
public:
    void onExit() override {
        Node::onExit();
        // The hook is taken out before it runs, so an exit caused by the hook itself does not run
        // it again, and the hook may set a new one.
        if (const auto hook = std::exchange(onceOnExit, nullptr)) hook();
    }
    std::function<void()> onceOnExit;
};

TEST_F(Scene, AnExitHookMayUndoTheExit) {
    Node* screen = add(scene(), "screen");
    auto* leaver = createInitialized<Leaver>();
    screen->addChild(leaver);
    Node* sibling = add(screen, "sibling");
    // The screen enters again while its exit is still going through the children; the sibling must
    // not be left stopped by the rest of that exit.
    leaver->onceOnExit = [=] { screen->onEnter(); };
    screen->onExit();
    EXPECT_TRUE(sibling->isRunning());

    leaver->onceOnExit = [=] { screen->addChild(leaver); };
    leaver->removeFromParent();
    EXPECT_EQ(leaver->getParent(), screen);
    // The leaver must be listed just once, next to its sibling, though it was added back during
    // its own removal.
    EXPECT_THAT(screen->getChildren(), testing::SizeIs(2));
}

TEST_F(Scene, AHandlerMayRemoveItsScreenAndItself) {
    Node* screen = add(scene(), "screen");
    listen(add(screen, "sibling"));
    Node* button = add(screen, "button");
    const Weak<Node> weak = button;
    // The handler destroys its own listener and then still reads button and text. A text of 100
    // characters lives on the heap, so a closure freed too early would not go unnoticed. The
    // second removal finds no parent and must do nothing.
    button->addTouchListener({.onBegan = [=, this, text = std::string(100, 'x')](const Touch&) {
        screen->removeFromParent();
        screen->removeFromParent();
        button->removeTouchListeners();
        heard.push_back(button->getName() + text.back());
        return false;
    }});
    // The guard ties the callback to the button, so calling it after the button is gone has no
    // effect.
    const auto late = guarded(button, [this] { heard.push_back("late"); });
    step();
    tap(Vec2{1, 1});
    step();
    late();
    EXPECT_THAT(heard, ElementsAre("buttonx"));
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(Scene, EnterSkipsAChildThatAnEarlierOneRemoved) {
    struct Remover : Node {
        void onEnter() override {
            Node::onEnter();
            // The parent is going through its children at this moment. The victim comes later in
            // that walk and must be skipped, while the survivor must not be passed over as the
            // list shrinks.
            getParent()->removeChildByName("victim");
            removeFromParent();
        }
    };
    Node* screen = Node::create();
    screen->addChild(autorelease(new Remover));
    Node* victim = add(screen, "victim");
    Node* survivor = add(screen, "survivor");
    show(screen);
    EXPECT_FALSE(victim->isRunning());
    EXPECT_TRUE(survivor->isRunning());
    EXPECT_EQ(screen->getChildren().size(), 1u);
}

TEST_F(Scene, ExitByHandPausesTheSubtreeUntilEnter) {
    Node* screen = add(scene(), "screen");
    Node* child = listen(add(screen, "child"));
    int ticks = 0;
    child->runAction(act::moveTo(1, {60, 0}));
    child->schedule("tick", 0.5, [&](float) { ++ticks; });
    screen->onExit();
    screen->onExit();
    wait(2);
    tap(Vec2{1, 1});
    EXPECT_EQ(child->getPositionX(), 0);
    EXPECT_TRUE(heard.empty());

    screen->onEnter();
    // Repeated exits and enters count once. The two seconds outside are not made up for either:
    // one second brings the move to its end at 60 and the half second timer to 2 ticks.
    screen->onEnter();
    wait(1);
    EXPECT_EQ(child->getPositionX(), 60);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Scene, ActionsEndExactlyAndRunInOrder) {
    Node* node = add(scene(), "node");
    const auto say = [this](const char* word) { return act::call([=, this] { heard.push_back(word); }); };
    // The spawn lasts as long as its longest part, 0.75. After removeSelf() the instant call still
    // runs, but the delay that follows never ends, so "never" is not heard.
    node->runAction(act::sequence(
        {act::spawn({act::easeExponentialOut(act::moveTo(0.75, {0.1, 720})), act::fadeOut(0.2), say("spawned")}),
         act::repeat(act::sequence({act::delay(0.01), say("again")}), 2), act::removeSelf(), say("after removal"),
         act::delay(0.01), say("never")}));
    // Removal drops the parent's hold on the node, and its position is read afterwards.
    const Ref<Node> keep = node;
    wait(0.375);
    // Halfway through, the eased progress is 1 - 2^-5, or 31/32.
    EXPECT_NEAR(node->getPositionY(), 720 * 31 / 32.0, 2);
    Stage::step(10);
    EXPECT_EQ(node->getPosition(), Vec2(0.1, 720));
    EXPECT_THAT(heard, ElementsAre("spawned", "again", "again", "after removal"));
}

TEST_F(Scene, ACallWaitsForTheNextFrameAndATagStopsOneAction) {
    Node* node = add(scene(), "node");
    int calls = 0;
    // Each run of this action counts once per frame. Both start during the first step and first
    // count in the second, which makes 2; with one of them stopped by its tag, the third step adds
    // 1 and gives 3.
    const Action count = act::repeatForever(act::call([&] { ++calls; })).tagged(7);
    postToUiThread([&] {
        node->runAction(count);
        node->runAction(count);
    });
    step();
    EXPECT_EQ(calls, 0);
    step();
    node->stopActionByTag(7);
    step();
    EXPECT_EQ(calls, 3);
}

TEST_F(Scene, ATimerMayReplaceItself) {
    Node* node = add(scene(), "node");
    node->setVisible(false);
    node->scheduleEveryFrame("key", [=, this, word = std::string(40, 'a')](float) {
        // Scheduling under the same key replaces the timer that is running now, yet word is read
        // after that, so the closure must live until it returns. Being hidden does not stop
        // timers.
        node->scheduleOnce("key", 0.1f, [this] { heard.push_back("second"); });
        heard.push_back(word.substr(0, 1));
    });
    wait(1);
    EXPECT_THAT(heard, ElementsAre("a", "second"));
}

TEST_F(Scene, OnlyAChangeThatShowsAsksForAFrame) {
    Node* hidden = add(scene(), "hidden");
    Node* child = add(hidden, "child");
    hidden->setVisible(false);
    // Taking the request also clears it, so the next check sees only the two changes in between: a
    // move inside a hidden node and a position set to its own value.
    EXPECT_TRUE(Stage::takeRedrawRequest());
    child->setPosition(5, 5);
    scene()->setPosition(scene()->getPosition());
    EXPECT_FALSE(Stage::takeRedrawRequest());
    hidden->setVisible(true);
    EXPECT_TRUE(Stage::takeRedrawRequest());
}

using UiQueueThreads = EngineTest;

TEST_F(UiQueueThreads, ResultsArriveInOrderOnceTheLoopRuns) {
    std::vector<int> arrived;
    Stage::stopFrameLoop();
    runInBackground(
        [&] {
            // The index is copied because the posted function runs after the loop has moved on.
            for (int i = 0; i < 3; ++i) runOnUiThread([&, i] { arrived.push_back(i); });
            return 3;
        },
        [&](int last) { arrived.push_back(isUiThread() ? last : -1); });
    settle();
    step();
    // With the frame loop stopped, even a step delivers nothing; the results wait in the queue and
    // arrive in order after the restart.
    EXPECT_TRUE(arrived.empty());
    Stage::startFrameLoop();
    step();
    EXPECT_THAT(arrived, ElementsAre(0, 1, 2, 3));
}

}  // namespace
}  // namespace zorvic
