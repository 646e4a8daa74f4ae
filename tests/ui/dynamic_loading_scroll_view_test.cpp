/*
 * Drives a DynamicLoadingScrollView filled with cards of one fixed size, so that each expected
 * position can be worked out by hand. Cards are added at once or queued as builders, then frames
 * are stepped, the container is moved or cards are removed, and names, world boxes and pending
 * counts are compared. Pulls past the lower end check when more content is asked for and how the
 * list settles afterwards.
 */
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"

#include "support/core_test.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

using testing::ElementsAre;

class Card : public Node {
public:
    // Size queries are counted so that a test can tell whether a frame went through the whole
    // list.
    Size getContentSize() const override {
        ++measurements;
        return {100, 90};
    }
    void onEnter() override {
        Node::onEnter();
        if (entered) entered();
    }

    static inline int measurements = 0;
    std::function<void()> entered;
};

// Rows are 100 apart in a view 500 high.
class DynamicListTest : public CoreTest {
protected:
    DynamicListTest() {
        list->setContentSize({400, 500});
        list->setBounceEnabled(true);
    }

    static Card* card(int number) { return named(std::to_string(number), autorelease(new Card)); }
    void add(int count) {
        for (int index = 0; index < count; ++index) list->addChildWithAutoPosition(card(_next++));
    }
    void queue(int count) {
        for (int index = 0; index < count; ++index, ++_next) {
            // The number is captured by value, as _next has moved on by the time the card is
            // built. The name beside the builder lets the list find a card that does not exist
            // yet.
            list->addChildWithAutoPositionWithDelay({[number = _next] { return card(number); }, std::to_string(_next)});
        }
    }
    Rect boxOf(int number) const { return list->getChildByName(std::to_string(number))->getWorldBox(); }
    std::vector<int> numbers(bool visibleOnly = false) const {
        std::vector<int> found;
        for (const Node* child : list->getAutopositionChildren()) {
            if (child->isVisible() || !visibleOnly) found.push_back(std::stoi(child->getName()));
        }
        return found;
    }
    void pullTo(float y) {
        list->setInnerContainerPosition({0, y});
        list->initCallbackIfNeed();
    }

    DynamicLoadingScrollView* list = show(DynamicLoadingScrollView::create(1, 20, 10));

private:
    int _next = 0;
};

TEST_F(DynamicListTest, FillsAGridFromTheTopAndGrowsAtTheBottom) {
    list->setParams(3, 20, 10);
    list->_bottom_inset = 7;
    add(19);
    EXPECT_EQ(boxOf(0), Rect(20, 400, 100, 90));
    EXPECT_EQ(boxOf(2), Rect(260, 400, 100, 90));
    EXPECT_EQ(boxOf(3), Rect(20, 300, 100, 90));
    // 19 cards in 3 columns make 7 rows: 7 * 100, plus the gap of 10 and the inset of 7.
    EXPECT_EQ(list->getInnerContainerSize().height, 717);
}

TEST_F(DynamicListTest, BuildsAViewAndAHalfThenOneAFrameInOrder) {
    queue(20);
    step(5);
    // A view and a half is 750 high, which 8 rows are the first to cover. Further frames build
    // nothing until the list is scrolled.
    EXPECT_EQ(numbers().size(), 8u);
    EXPECT_TRUE(list->isChildWithNameExistOrInStack("19"));

    list->jumpToBottom();
    queue(1);
    step(2);
    EXPECT_THAT(numbers(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(DynamicListTest, ShowsOnlyWhatIsNearAndLooksAtFewChildren) {
    add(2000);
    step();
    EXPECT_THAT(numbers(true), ElementsAre(0, 1, 2, 3, 4, 5));

    list->setInnerContainerPosition(list->getInnerContainerPosition() + Vec2{0, 100'000});
    Card::measurements = 0;
    step();
    EXPECT_LT(Card::measurements, 100);
    // Card 1000 now stands where card 0 stood. 999 ends exactly at the upper edge and 1005 starts
    // 10 below the lower one, yet both count as near.
    EXPECT_THAT(numbers(true), ElementsAre(999, 1000, 1001, 1002, 1003, 1004, 1005));
}

TEST_F(DynamicListTest, RemovalKeepsOrderAndScrollAndReachesTheQueue) {
    queue(12);
    list->setInnerContainerPosition(list->getInnerContainerPosition() + Vec2{0, 50});
    list->removeChildrenWithAutoPosition({"1", "11"});
    EXPECT_FALSE(list->isChildWithNameExistOrInStack("11"));
    // Card 2 takes the place of card 1, whose top was at 390, and the 50 scrolled before are kept:
    // 390 + 50 = 440.
    EXPECT_EQ(boxOf(2).top(), 440);

    list->addChildWithAutoPositionAfterNode(list->getAutopositionChildWithName("0"), card(50));
    list->addChildWithAutoPositionAsFirst(card(51));
    list->removeChildrenWithAutoPositionExclude({"0", "3", "50", "51"});
    EXPECT_THAT(numbers(), ElementsAre(51, 0, 50, 3));
    EXPECT_EQ(list->getPendingCount(), 0u);
    EXPECT_EQ(boxOf(51).top(), 490);
}

TEST_F(DynamicListTest, ACardMayLeaveOrRearrangeTheListAsItEnters) {
    Card* leaving = card(50);
    leaving->entered = [&] { list->removeChildWithAutoPosition(leaving); };
    list->addChildWithAutoPosition(leaving);
    Card* rearranging = card(51);
    rearranging->entered = [&] { list->repositionChildren(); };
    list->addChildWithAutoPosition(rearranging);
    add(1);
    EXPECT_THAT(numbers(), ElementsAre(51, 0));
    // This is the second row, so the card that left while entering has kept no place.
    EXPECT_EQ(boxOf(0).top(), 390);
}

TEST_F(DynamicListTest, APullPastAFifthAsksOnceAndItsRoomIsGivenBack) {
    int requests = 0;
    list->need_scroll_callback = [&](auto*) { ++requests; };
    add(10);
    // A fifth of the view is exactly 100, and the pull has to exceed it.
    pullTo(100);
    EXPECT_EQ(requests, 0);
    pullTo(101);
    EXPECT_EQ(boxOf(9).bottom(), 111);
    pullTo(101);
    EXPECT_EQ(requests, 1);
    // The 10 cards take 1010 and the pull adds 100 of room below them. Card 9 was still at 10 +
    // 101 = 111, so making that room did not shift what is seen.
    EXPECT_EQ(list->getInnerContainerSize().height, 1110);

    list->finishDownloading();
    wait(0.5);
    EXPECT_EQ(list->getInnerContainerSize().height, 1010);
    EXPECT_EQ(boxOf(9).bottom(), 10);

    drag({200, 20}, {200, 900});
    EXPECT_EQ(requests, 2);
    list->finishDownloading();
    list->_load_disabled = true;
    pullTo(200);
    EXPECT_EQ(requests, 2);
}

TEST_F(DynamicListTest, FinishingAPassLeavesShortContentWhereItIs) {
    add(2);
    pullTo(150);
    ASSERT_TRUE(list->isLoading());
    // Two cards are shorter than the view, so taking the room back must leave them at its top
    // instead of pulling them to the bottom.
    pullTo(0);
    list->finishDownloading();
    EXPECT_EQ(boxOf(0).top(), 490);
}

}  // namespace
}  // namespace zorvic
