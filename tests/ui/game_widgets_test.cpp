/*
 * Plays through the small game widgets as a user would: time passes, a finger taps or swipes, and
 * the test reads the texts, colours, positions and callback counts that result. The fixture
 * searches a widget's whole subtree by type, so the tests do not depend on how deeply a label or
 * button is nested. Several callbacks remove or replace the very widget that runs them, and the
 * checks after them show that this is allowed.
 */
#include "base/clock.h"
#include "support/core_test.h"
#include "ui/toolkit.h"
#include "ui/widgets/counters/circle_progress.h"
#include "ui/widgets/counters/time_left_widget.h"
#include "ui/widgets/games/swype_card_layout.h"
#include "ui/widgets/games/zorvic_text_button.h"
#include "ui/widgets/hint_popup.h"

namespace zorvic {
namespace {

class GameWidgets : public CoreTest {
protected:
    template <class T>
    static std::vector<T*> all(Node* root) {
        // The root comes first and each child's subtree follows in order, so at(0) in the tests is
        // the first match from the top of the tree.
        std::vector<T*> found;
        if (T* match = dynamic_cast<T*>(root)) found.push_back(match);
        for (Node* child : root->getChildren()) std::ranges::copy(all<T>(child), std::back_inserter(found));
        return found;
    }

    static std::string textOf(Node* root) {
        std::string text;
        for (const Label* label : all<Label>(root)) text += label->getString();
        return text;
    }

    static SwypeCardLayout* showCards() {
        SwypeCardLayout* cards = show(SwypeCardLayout::create());
        cards->setContentSize({600, 1000});
        return cards;
    }

    static void swipe(float distance) { drag({300, 600}, {300 + distance, 600}); }
};

TEST_F(GameWidgets, TheCountdownFollowsTheClockAndEndsOnce) {
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, hence the first text below.
    TimeLeftWidget* timer = show(TimeLeftWidget::create(60, 3725, "timer_training.png", Color::Black, Color::Black));
    int ended = 0;
    timer->setCallback([&] { ++ended; });
    EXPECT_EQ(textOf(timer), "01ч : 02мин : 05сек");
    wait(2.2f);
    EXPECT_EQ(textOf(timer), "01ч : 02мин : 04сек");
    EXPECT_EQ(ended, 0);

    // The jump goes far beyond the time left. The text has to stop at zero, and the ticks during
    // the following wait must not report the end again.
    Clock::advance(5000);
    wait(3);
    EXPECT_EQ(textOf(timer), "00ч : 00мин : 00сек");
    EXPECT_EQ(ended, 1);
}

TEST_F(GameWidgets, TheRingGivesWayToThePictureOfCompletionAndComesBack) {
    CircleProgress* ring = show(CircleProgress::create(100, {.fontSize = 20}));
    // The percentage is cut, not rounded, and at 100 the text disappears. Going on to 7 checks
    // that the ring can return from its completed state.
    for (const auto& [percent, text] : {std::pair{42.7f, "42%"}, {100.f, ""}, {7.f, "7%"}}) {
        ring->setPercent(percent);
        EXPECT_EQ(textOf(ring), text);
        EXPECT_EQ(all<Sprite>(ring).size(), 1U);
    }
}

TEST_F(GameWidgets, AWrongPieceFlashesAndARightOneMayBeRemovedByItsOwner) {
    ZorvicTextButton* piece = show(ZorvicTextButton::create());
    piece->setText("I");
    EXPECT_GE(piece->getWidth(), dp(80));
    const Node* part = all<Sprite>(piece).at(0);

    // No answer callback is set yet, and a piece without one behaves as a wrong answer.
    tap(piece);
    wait(0.23f);
    EXPECT_NEAR(part->getColor().g, QVColor::getRustyRed().g, 25);
    wait(0.3f);
    EXPECT_EQ(part->getColor(), QVColor::getLightSkyBlueTwo());

    // The piece is removed inside its own tap handling, so the widget must not rely on still being
    // in the scene once the callback returns.
    piece->_answer_callback = [piece] { return piece->removeFromParent(), true; };
    tap(piece);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(GameWidgets, ACardSpringsBackFromAShortOrRefusedSwipe) {
    SwypeCardLayout* cards = showCards();
    int refused = 0;
    // The three braces hold the answer and callback for a swipe to the left, a swipe to the right
    // and next(), in that order; false refuses the move.
    cards->showCard(nullptr, {false, [&] { ++refused; }}, {}, {}, false);
    Node* card = cards->getCard();
    for (const float distance : {dp(45), -dp(45), -dp(100)}) {
        swipe(distance);
        wait(0.5f);
        ASSERT_EQ(cards->getCard(), card);
        EXPECT_EQ(std::tuple(card->getPositionX(), card->getRotation(), card->getOpacity()), std::tuple(300, 0, 255));
    }
    // Only the swipe of dp(100) was long enough to ask. Its callback ran although the move was
    // refused, while those of dp(45) never reached it.
    EXPECT_EQ(refused, 1);
}

TEST_F(GameWidgets, TheNextCardMayBeShownFromTheCallback) {
    SwypeCardLayout* cards = showCards();
    const auto showRefusingCard = [cards] { cards->showCard(nullptr, {false}, {false}, {false}, true); };
    cards->showCard(nullptr, {}, {true, showRefusingCard}, {}, false);
    const Weak<Node> first = cards->getCard();
    swipe(dp(55));
    // The callback has put a new card in place, yet the old one must live on until its leaving
    // animation is over; the weak pointer shows when it goes.
    EXPECT_TRUE(first);
    wait(0.5f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(cards->moveRight());

    cards->showCard(nullptr, {}, {}, {true, showRefusingCard}, false);
    EXPECT_TRUE(cards->next());
    cards->showCard(nullptr, {}, {}, {}, false);
    EXPECT_TRUE(cards->next());
    // The callback of the last card showed no successor, so nothing is left to move.
    EXPECT_FALSE(cards->next());
}

TEST_F(GameWidgets, AHintRunsItsButtonAndThenClosesOnce) {
    std::string heard;
    HintPopup* hint = show(HintPopup::create({.text = "Hi",
                                              .close_callback = [&] { heard += "close "; },
                                              .btn_callback = [&] { heard += "button "; },
                                              .btn_text = "OK"}));
    wait(1);
    EXPECT_NEAR(hint->getBackgroundSize().width, dp(300) + plainDp(40), 0.01);
    const Node* button = all<ColorButton>(hint).at(0);
    tap(button);
    // The popup is already closing, so this tap must run neither callback a second time.
    tap(button);
    wait(1);
    EXPECT_EQ(heard, "button close ");
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(GameWidgets, AnAutoclosingHintGoesByItselfOrAtATouch) {
    int closed = 0;
    const HintPopup::HintParams params{.title = "Saved", .close_callback = [&] { ++closed; }, .autoclose = true};
    show(HintPopup::create(params));
    wait(4.5f);
    EXPECT_EQ(closed, 0);
    wait(1.5f);
    EXPECT_EQ(closed, 1);

    HintPopup* hint = show(HintPopup::create(params));
    wait(1);
    tap(hint);
    EXPECT_TRUE(scene()->getChildren().empty());
    // This wait passes the moment at which the popup would have closed by itself, so a timer that
    // outlived the touch would raise the count to 3.
    wait(6);
    EXPECT_EQ(closed, 2);
}

TEST_F(GameWidgets, ALongHintScrollsBetweenItsTitleAndButtons) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "word ";
    HintPopup* hint =
        show(HintPopup::create({.title = "Rules", .text = text, .btn_text = "Go", .close_btn_text = "No"}));
    EXPECT_NEAR(hint->getBackgroundSize().height, dp(700), 0.01);
    EXPECT_NEAR(hint->getBackgroundSize().width, dp(520) + plainDp(40), 0.01);
    const ScrollView* view = all<ScrollView>(hint).at(0);
    // The height stops at dp(700), so the 300 words overflow and have to scroll inside the popup.
    EXPECT_GT(view->getInnerContainerSize().height, view->getHeight());
    EXPECT_GT(bottomOf(view), topOf(all<ColorButton>(hint).at(0)));
}

}  // namespace
}  // namespace zorvic
