/*
 * Checks how the board shuffles, wraps, aligns and removes pieces, against exact coordinates. The
 * fixture fixes the spacing and the visible area, and piecesOf makes pieces 50 high. Settings are
 * changed before setNodes, which lays the pieces out, and shuffling is off wherever positions are
 * compared.
 */
#include "support/core_test.h"
#include "ui/task/task_zorvic_scroll_view.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

using testing::ElementsAre;

class PieceBoardTest : public CoreTest {
protected:
    PieceBoardTest() {
        board->spacing = 20;
        board->setContentSize({400, 300});
    }

    static std::vector<Node*> piecesOf(const std::vector<int>& widths) {
        std::vector<Node*> pieces;
        for (const int width : widths) pieces.push_back(Layout::create({width, 50}));
        return pieces;
    }

    TaskZorvicScrollView* board = show(TaskZorvicScrollView::create());
};

TEST_F(PieceBoardTest, ShufflingMovesAnEndAndKeepsTheHalves) {
    for (const size_t count : {2, 3, 5, 7}) {
        int timesFirstMoved = 0;
        for (int round = 0; round < 50; ++round) {
            const auto pieces = piecesOf(std::vector(count, 10));
            board->setNodes(pieces);
            const auto& line = board->getLines().front();
            // Seven pieces are checked only in their first half, 7 / 2 = 3, which must hold the
            // same three pieces in some order.
            const size_t front = count == 7 ? 3 : count;
            ASSERT_TRUE(std::is_permutation(line.begin(), line.begin() + front, pieces.begin()));
            ASSERT_TRUE(line[0] != pieces[0] || line[front - 1] != pieces[front - 1]);
            timesFirstMoved += line[0] != pieces[0];
        }
        EXPECT_GT(timesFirstMoved, 10) << count;
    }
}

TEST_F(PieceBoardTest, BreaksByWidthAndAligns) {
    using enum TaskZorvicScrollView::VerticalAlignment;
    board->shuffleEnabled = false;
    // The side margins leave 400 - 2 * 20 = 360, so 150 + 150 fits and the 100 starts a second
    // line. Two lines need 2 * 50 + 3 * 20 = 160. Top puts the last one at 300 - 160 + 20 = 160,
    // Center at 140 / 2 + 20 = 90.
    const std::tuple<TaskZorvicScrollView::VerticalAlignment, bool, float> cases[] = {
        {Bottom, false, 20}, {Bottom, true, 100}, {Top, false, 160}, {Center, false, 90}};
    for (const auto& [alignment, lifts, lastLineY] : cases) {
        board->verticalAlignment = alignment;
        board->liftWhenFits = lifts;
        const auto pieces = piecesOf({150, 150, 100, 50});
        board->setNodes(pieces);
        EXPECT_EQ(pieces[1]->getPosition(), Vec2(170, lastLineY + 70));
        EXPECT_EQ(pieces[2]->getPosition(), Vec2(20, lastLineY));
        EXPECT_EQ(pieces[3]->getPosition(), Vec2(120, lastLineY));
    }
}

TEST_F(PieceBoardTest, ClosesAnEmptiedLineOnlyWhileItScrolls) {
    board->shuffleEnabled = false;
    board->maxNodesInLine = 1;
    const auto pieces = piecesOf({50, 50, 50, 50, 50});
    board->setNodes(pieces);
    // 5 * 50 + 6 * 20 = 370 exceeds the visible 300, so the board scrolls, and removing the lowest
    // piece moves pieces[3] from 90 down to 20.
    EXPECT_EQ(board->getInnerContainerSize().height, 370);

    board->removeNode(pieces[4]);
    EXPECT_EQ(board->getInnerContainerSize().height, 300);
    EXPECT_EQ(pieces[3]->getPositionY(), 20);

    // Four lines fill exactly 300 and no longer scroll, so this removal leaves a gap and pieces[2]
    // stays at 90.
    board->removeNode(pieces[3]);
    EXPECT_EQ(pieces[2]->getPositionY(), 90);
    EXPECT_THAT(board->getChildren(), ElementsAre(pieces[0], pieces[1], pieces[2]));
}

}  // namespace
}  // namespace zorvic
