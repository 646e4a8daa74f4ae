/*
 * Sends touches, wheel turns and calls to a scroll view and judges it by where its inner container
 * ends up. The container's y is negative while content is hidden below the view and rises towards
 * 0, the bottom end, as a finger moves up the screen. Tests add cards or nested views to the
 * fixture's list, send touches through the dispatcher, and let frames pass with step or wait
 * wherever motion has to play out. What the cards hear tells which widget owned a gesture.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/actions/actions.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A 600 x 1000 list of 5000, at its top.
class ScrollViewTest : public EngineTest {
protected:
    // View height minus content height, 1000 - 5000: here the container's top edge meets the
    // view's, and at 0 their bottom edges meet.
    static constexpr float kTop = -4000;

    // Logs where the container stands at each release, after the base handler has run.
    struct List : ScrollView {
        void onTouchEnded(const Touch& touch) override {
            ScrollView::onTouchEnded(touch);
            releasedAt.push_back(getInnerContainerPosition().y);
        }
        std::vector<float> releasedAt;
    };

    ScrollViewTest() {
        list->setContentSize({600, 1000});
        list->setInnerContainerSize({600, 5000});
    }

    // Over the upper half of the list's first page.
    ScrollView* addInnerView(ScrollView::Direction direction, Size content) {
        ScrollView* view = ScrollView::create();
        view->setDirection(direction);
        view->setContentSize({600, 500});
        view->setInnerContainerSize(content);
        view->setPosition(0, 4500);
        list->addChild(view);
        return view;
    }

    // Fills the container at its present size. Moves are left out of cardHeard, since their number
    // depends on how a drag is cut up.
    Widget* addCard(ScrollView* view) {
        Layout* card = Layout::create(view->getInnerContainerSize());
        card->setTouchEnabled(true);
        card->setTouchCallback([this](Widget*, TouchEvent event) {
            if (event != TouchEvent::Moved) cardHeard.push_back(event);
        });
        view->addChild(card);
        return card;
    }

    // Moves up by 30 pixels a frame for ten frames, and lifts at once.
    static void flingUp() {
        TouchDispatcher::began({300, 100});
        for (int frame = 1; frame <= 10; ++frame) {
            // A frame passes before each move and none before the lift, so the finger is still at
            // full speed when it leaves.
            step();
            TouchDispatcher::moved({300, 100 + 30 * frame});
        }
        TouchDispatcher::ended({300, 400});
    }

    float y() const { return list->getInnerContainerPosition().y; }

    List* list = show(createInitialized<List>());
    std::vector<TouchEvent> cardHeard;
};

TEST_F(ScrollViewTest, ChildrenLiveInTheContainerAndFixedOnesDoNot) {
    Node* row = Node::create();
    Node* loader = Node::create();
    row->setName("row");
    list->addChild(row);
    list->addFixedChild(loader);
    EXPECT_EQ(row->getParent(), list->getInnerContainer());
    EXPECT_EQ(list->getChildByName("row"), row);

    list->removeAllChildren();
    EXPECT_THAT(list->getChildren(), IsEmpty());
    EXPECT_EQ(loader->getParent(), list);
    list->removeChild(loader);
    EXPECT_EQ(loader->getParent(), nullptr);
}

TEST_F(ScrollViewTest, ResizingKeepsTheTopEdgeWithinTheRange) {
    EXPECT_EQ(y(), kTop);
    // The top edge stays at -3700 + 5000 = 1300, so a height of 6000 gives y = 1300 - 6000 =
    // -4700. The shorter view then keeps the same 300 pixels scrolled off its top: 800 + 300 -
    // 6000 = -4900.
    list->setInnerContainerPosition({0, kTop + 300});
    list->setInnerContainerSize({600, 6000});
    EXPECT_EQ(y(), -4700);
    list->setContentSize({600, 800});
    EXPECT_EQ(y(), -4900);
    // A container can't be smaller than its view, so this becomes 600 x 800 and leaves 0 as the
    // one possible y.
    list->setInnerContainerSize({10, 10});
    EXPECT_EQ(list->getInnerContainerSize(), Size(600, 800));
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, DragsAndFlingsStopExactlyAtTheEnds) {
    drag({300, 200}, {300, 800});
    wait(1);
    EXPECT_EQ(y(), kTop + 600);
    drag({300, 900}, {300, 100});
    EXPECT_EQ(y(), kTop);

    // The ten moves take y from -400 to -100, so coasting has 100 pixels left and must end on 0
    // exactly.
    list->setInnerContainerPosition({0, -400});
    flingUp();
    wait(3);
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, FlingCoastsToARestThatNeedsNoRedraw) {
    int endings = 0;
    list->onScroll([&](ScrollView::Event event) { endings += event == ScrollView::Event::ScrollingEnded; });
    flingUp();
    wait(3);
    EXPECT_NEAR(y(), kTop + 300 + 800, 50);
    EXPECT_EQ(endings, 1);
    // Clears the request left by the movement; a list at rest must not raise another, or an idle
    // screen would keep being drawn.
    Stage::takeRedrawRequest();
    wait(1);
    EXPECT_FALSE(Stage::needsRedraw());

    list->jumpToTop();
    list->setInertiaScrollEnabled(false);
    flingUp();
    wait(1);
    EXPECT_EQ(y(), kTop + 300);
}

TEST_F(ScrollViewTest, BounceResistsAPullAndSpringsBack) {
    list->setBounceEnabled(true);
    list->jumpToBottom();
    drag({300, 200}, {300, 800});
    EXPECT_GT(y(), 200);
    EXPECT_LT(y(), 400);
    const float pulled = y();
    // No frame has passed since the lift, so the pull is still there. The top edge stays put, and
    // 100 more pixels of height lower y by 100 instead of snapping it to the end.
    list->setInnerContainerSize({600, 5100});
    EXPECT_FLOAT_EQ(std::round(y()), std::round(pulled - 100));
    wait(1);
    EXPECT_EQ(y(), 0);

    list->setInnerContainerPosition({0, -400});
    flingUp();
    float furthest = 0;
    for (int frame = 0; frame < 120; ++frame, step()) furthest = std::max(furthest, y());
    EXPECT_GT(furthest, 10);
    EXPECT_LT(furthest, 150);
    EXPECT_EQ(y(), 0);
    EXPECT_FALSE(list->isAutoScrolling());
}

TEST_F(ScrollViewTest, TakesADragFromAChildButLeavesItATap) {
    Widget* card = addCard(list);
    std::vector<TouchEvent> listHeard;
    list->setTouchCallback([&](Widget*, TouchEvent event) { listHeard.push_back(event); });
    list->onTap([] { ADD_FAILURE() << "a drag is no tap"; });
    drag({300, 200}, {302, 208});
    EXPECT_THAT(cardHeard, ElementsAre(TouchEvent::Began, TouchEvent::Ended));
    EXPECT_THAT(listHeard, IsEmpty());
    EXPECT_EQ(y(), kTop);

    cardHeard.clear();
    TouchDispatcher::began({300, 200});
    TouchDispatcher::moved({300, 300});
    EXPECT_THAT(cardHeard, ElementsAre(TouchEvent::Began, TouchEvent::Cancelled));
    // The list owns the drag by now, so losing the node first touched must not end it: the moves
    // from 200 to 400 still add up to 200.
    card->removeFromParent();
    TouchDispatcher::moved({300, 400});
    TouchDispatcher::ended({300, 400});
    EXPECT_EQ(y(), kTop + 200);
    EXPECT_EQ(listHeard.back(), TouchEvent::Ended);

    addCard(list)->setPropagateTouchEvents(false);
    drag({300, 200}, {300, 800});
    EXPECT_EQ(y(), kTop + 200);
}

TEST_F(ScrollViewTest, TouchOnAMovingListOnlyStopsIt) {
    addCard(list);
    flingUp();
    step(5);
    cardHeard.clear();
    tap({300, 500});
    const float stopped = y();
    wait(1);
    EXPECT_EQ(y(), stopped);
    EXPECT_THAT(cardHeard, IsEmpty());
}

TEST_F(ScrollViewTest, NestedViewsShareByDirection) {
    ScrollView* strip = addInnerView(ScrollView::Direction::Horizontal, {2000, 500});
    addCard(strip);
    TouchDispatcher::began({500, 600});
    // 100 pixels across against 20 up give the gesture to the strip, which keeps it: the 280
    // pixels up that follow move neither view.
    TouchDispatcher::moved({400, 620});
    TouchDispatcher::moved({400, 900});
    TouchDispatcher::ended({400, 900});
    EXPECT_EQ(strip->getInnerContainerPosition(), Vec2(-100, 0));
    EXPECT_EQ(y(), kTop);

    drag({300, 600}, {420, 960});
    EXPECT_EQ(strip->getInnerContainerPosition(), Vec2(-100, 0));
    EXPECT_EQ(y(), kTop + 360);
    EXPECT_THAT(cardHeard, testing::Not(testing::Contains(TouchEvent::Ended)));
}

TEST_F(ScrollViewTest, InnerViewAtItsEndLeavesTheDragToTheOuter) {
    ScrollView* inner = addInnerView(ScrollView::Direction::Vertical, {600, 700});
    // The inner view has 700 - 500 = 200 pixels to go. It keeps this drag until the lift, so the
    // spare 160 aren't passed on; the next drag finds it at its end and goes to the list.
    drag({300, 600}, {300, 960});
    EXPECT_EQ(inner->getInnerContainerPosition().y, 0);
    EXPECT_EQ(y(), kTop);
    drag({300, 600}, {300, 960});
    EXPECT_EQ(y(), kTop + 360);
}

TEST_F(ScrollViewTest, HandlersBearBeingFedByHand) {
    list->setTouchEnabled(false);
    list->onTouchEnded({});
    list->onTouchCancelled(nullptr);
    addCard(list);
    Node* watcher = show(Node::create());
    const auto feedTwice = [this](const Touch& touch) {
        list->onTouchMoved(touch);
        list->onTouchMoved(touch);
    };
    // Feeds the list the same position twice for each move. Distance has to be counted from the
    // last position, not per call, or the drag would exceed 600 pixels.
    watcher->addTouchListener(
        {.onBegan = [](const Touch&) { return true; }, .onMoved = feedTwice, .swallows = [] { return false; }});
    drag({300, 200}, {300, 800});
    step();
    EXPECT_EQ(y(), kTop + 600);
    EXPECT_FALSE(list->isDragging());
    EXPECT_THAT(cardHeard, ElementsAre(TouchEvent::Began, TouchEvent::Cancelled));
}

TEST_F(ScrollViewTest, MovesFromCode) {
    list->scrollToPercentVertical(50, 1, false);
    step(30);
    EXPECT_NEAR(y(), -3000, 1);
    wait(0.5);
    EXPECT_EQ(y(), -2000);
    // Both targets are out of range: the container is as wide as the view, so x has no room, and y
    // may not pass 0.
    list->scrollTo({50, 900}, 0.2f, true);
    wait(0.2f);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));

    int moves = 0;
    list->onScroll([&](ScrollView::Event event) { moves += event == ScrollView::Event::ContainerMoved; });
    // Bypasses the list's own methods; it must still notice the motion and tell its listeners.
    list->getInnerContainer()->runAction(act::moveTo(0.1f, {0, -70}));
    wait(0.5);
    EXPECT_EQ(y(), -70);
    EXPECT_GT(moves, 1);
}

TEST_F(ScrollViewTest, WheelScrollsTheViewUnderThePointerAndPullsPastItsEnd) {
    addCard(addInnerView(ScrollView::Direction::Horizontal, {2000, 500}));
    EXPECT_FALSE(ScrollView::scrollWheel({700, 800}, {0, 100}));
    // The pointer is over the horizontal strip, but a vertical wheel turn goes to the list around
    // it.
    EXPECT_TRUE(ScrollView::scrollWheel({300, 800}, {0, 100}));
    wait(1);
    EXPECT_NEAR(y(), kTop + 100, 0.01);

    list->setBounceEnabled(true);
    list->jumpToBottom();
    // Ten notches, three frames apart, ask for 1000 pixels past the end. The wheel lets go through
    // onTouchEnded, as a finger does, and by then the pull must exceed a fifth of the view's
    // height.
    for (int notch = 0; notch < 10; ++notch, step(3)) ScrollView::scrollWheel({300, 800}, {0, 100});
    wait(2);
    EXPECT_GT(list->releasedAt.back(), 1000 / 5);
    EXPECT_EQ(y(), 0);

    Layout* cover = show(Layout::create({720, 1280}));
    cover->setTouchEnabled(true);
    EXPECT_FALSE(ScrollView::scrollWheel({300, 800}, {0, -100}));
    cover->removeFromParent();
    show(Node::create())->addTouchListener({.onBegan = [](const Touch&) { return true; }});
    EXPECT_FALSE(ScrollView::scrollWheel({300, 800}, {0, -100}));
}

}  // namespace
}  // namespace zorvic
