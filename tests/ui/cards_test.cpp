/*
 * Tests the exercise cards, the download bar, the finish screen and the plan blocks as a user
 * meets them: controls are found by name or text, tapped, and the result is read from callbacks,
 * from what is shown or from the config. Downloads are plain variables that a test changes,
 * followed by enough frames for the widget to poll them. Native alerts never appear; the fake Java
 * side hands out a fixed id, and answerAlert dismisses the alert with that id.
 */
#include "core/platform/native_alert.h"
#include "support/navigation_test.h"
#include "ui/navigation/pages/finish_exercise_base_scene.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"
#include "ui/widgets/cards/download_widget.h"
#include "ui/widgets/cards/preview.h"
#include "ui/widgets/factory/plan_blocks.h"

namespace zorvic {
namespace {

using testing::ElementsAre;

// A card whose download progress the test sets by hand, and which counts its refreshes instead of
// redrawing.
class WatchedCard : public Preview {
public:
    using Preview::setPreparingDownload;
    int progress = kNotDownloaded;
    int refreshes = 0;

private:
    int getDownloadProgress() const override { return progress; }
    void updateVisual() override { ++refreshes; }
};

class Cards : public NavigationTest {
protected:
    static constexpr int kConfirm = -1, kRefuse = -2;

    // Must match the id in answerAlert, or the answer would reach no alert.
    Cards() { java.answer("showNativeAlert", std::string("alert")); }
    static void answerAlert(int button) { NativeAlert::alertDidDismiss("alert", button); }
    static WatchedCard* showCard(const Preview::Params& params) {
        return show(createInitialized<WatchedCard>(700.f, params));
    }
};

TEST_F(Cards, TheSaveControlFollowsADownloadAndAsksBeforeDeleting) {
    std::string heard;
    WatchedCard* card = showCard(
        {.download_callback = [&] { heard += "download "; }, .delete_callback = [&](Node*) { heard += "delete"; }});
    tapOn("save");
    card->setPreparingDownload(true);
    card->progress = 57;
    wait(2);
    // While the download is being prepared the card shows 0%, although the progress already says
    // 57.
    EXPECT_TRUE(findShown("0%"));
    EXPECT_FALSE(findShown("download"));

    card->setPreparingDownload(false);
    wait(1);
    EXPECT_TRUE(findShown("57%"));
    card->progress = 100;
    wait(1);
    EXPECT_TRUE(findShown("delete"));
    EXPECT_FALSE(findShown("in_progress"));
    // Once the download is complete nothing is left to poll, so the card must not keep an action
    // running.
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);

    // Refusing comes first and must leave no trace; only the confirmed round adds a delete to what
    // was heard.
    for (const int button : {kRefuse, kConfirm}) {
        tapOn("save");
        answerAlert(button);
    }
    tapOn("save");
    // The card goes away while its alert is still open. The late answer must not reach the delete
    // callback, so the text below holds one delete and not two.
    card->removeFromParent();
    step();
    answerAlert(kConfirm);
    EXPECT_EQ(heard, "download delete");
}

TEST_F(Cards, TheBranchingMarkGivesWayToLongCounts) {
    WatchedCard* card = showCard({.phrases_count = 124, .is_branching = true});
    card->setLikes(false, 1234567);
    card->setCommentsCount(12345);
    // The icon's left edge is relative to the likes node, so the two are added to compare it with
    // the mark in the card's space.
    EXPECT_LT(rightOf(findShown("branching")), leftOf(findShown("likes")) + leftOf(findShown("likes_icon")));
}

TEST_F(Cards, LikesToggleNeverBelowZeroAndKeepClearOfTheComments) {
    std::vector<bool> sent;
    int opened = 0;
    WatchedCard* card = showCard({.open_callback = [&] { ++opened; },
                                  .is_liked = true,
                                  .like_callback = [&](bool liked) { sent.push_back(liked); }});
    tapOn("likes");
    // The card starts as liked but with no count given, so taking the like back stays at 0 and
    // does not go to -1.
    EXPECT_EQ(card->getParams().likes_count, 0);
    tapOn("likes");
    EXPECT_EQ(card->getParams().likes_count, 1);
    EXPECT_THAT(sent, ElementsAre(false, true));
    tap(card);
    // One opening from three taps: those on the likes did not also open the card.
    EXPECT_EQ(opened, 1);

    card->setCommentsCount(12345);
    EXPECT_FLOAT_EQ(rightOf(findShown("likes")), leftOf(findShown("comments")));
}

// Two neighbouring cards remove themselves while the list is being entered, which would show if
// the walk skipped a child after a removal. The refs keep the removed cards alive, so that their
// refresh counts can still be read.
TEST_F(Cards, OnReturnSavedCardsWhoseDownloadsAreGoneLeaveAndTheRestRefresh) {
    auto* list = show(DynamicLoadingScrollView::create());
    std::vector<Ref<WatchedCard>> cards;
    for (const int progress : {-1, -1, 100}) {
        cards.push_back(createInitialized<WatchedCard>(
            700.f, Preview::Params{.delete_callback = [list](Node* card) { list->removeChildWithAutoPosition(card); },
                                   .download_progress = 100,
                                   .remove_if_not_downloaded = true}));
        cards.back()->progress = progress;
        list->addChildWithAutoPosition(cards.back());
    }
    EXPECT_EQ(list->getAutopositionChildren().size(), 3u);
    list->onExit();
    list->onEnter();
    EXPECT_EQ(list->getAutopositionChildren().size(), 1u);
    EXPECT_EQ(cards[0]->refreshes, 0);
    EXPECT_EQ(cards[2]->refreshes, 1);
}

TEST_F(Cards, TheDownloadBarFollowsItsOwnerAndOutlivesNoAlert) {
    int progress = -1;
    DownloadWidget* bar = DownloadWidget::create();
    bar->setContentSize({700, 100});
    bar->_get_download_progress_callback = [&] { return progress; };
    bar->_start_download_callback = [&] { progress = 40; };
    bar->_remove_download_callback = [&] { progress = -1; };
    pin(scene(), bar);
    tapOn(tr("save"));
    // Shows the new progress at once, without waiting for the next poll; the single running action
    // is that poll.
    bar->updateUI();
    EXPECT_TRUE(findShown("40%"));
    EXPECT_EQ(bar->getNumberOfRunningActions(), 1u);

    tap(bar);
    answerAlert(kConfirm);
    // Touches are off right after the removal and back on within 0.2 s, when the bar offers to
    // save again.
    EXPECT_FALSE(bar->isTouchEnabled());
    wait(0.2f);
    tapOn(tr("save"));
    progress = 100;
    wait(1);
    tapOn(tr("delete"));
    bar->removeFromParent();
    step();
    // The bar is already gone, so the confirmed alert must not run the remove callback; progress
    // would fall to -1 if it did.
    answerAlert(kConfirm);
    EXPECT_EQ(progress, 100);
}

// The least a finish screen needs: a preview, and one recommended card whose title the test can
// look for.
class FinishedScreen : public FinishExerciseBaseScene {
    Node* createExercisePreview() override { return Preview::create(cardWidth, {}); }
    void fillScroll() override { scroll->addChildWithAutoPosition(Preview::create(cardWidth, {.title = "Similar"})); }
    void repeatExercise() override {}
    void showPhrases() override {}
};

TEST_F(Cards, TheFinishScreenRecommendsOnlyOnlineAndLeadsBackToTheFirstScreen) {
    addBlankScreens({SceneType::Feed, SceneType::VideoWork});
    registry().addScreen<FinishedScreen>(SceneType::VideoFinish);
    SceneManager::loadScene(SceneType::Feed);
    // Offline has to come first, as the loop switches the connection on and never off again.
    for (const bool online : {false, true}) {
        if (online) ConnectionStatusHelper::connectEventInner();
        SceneManager::pushScene(SceneType::VideoWork);
        SceneManager::pushScene(SceneType::VideoFinish);
        finishTransition();
        EXPECT_EQ(findShown("Similar") != nullptr, online);
        EXPECT_NE(findShown(tr("recommended_only_with_internet")) != nullptr, online);
        tapOn("back");
        finishTransition();
        // Back from the finish screen skips the exercise below it and lands on the first screen.
        EXPECT_EQ(SceneManager::getCurrScene(), SceneType::Feed);
    }
    // Lets work that the screens started come to an end before the fixture is taken down.
    settle();
}

class PlanBlocks : public NavigationTest {
protected:
    // The blocks write straight into this object, so the tests read the outcome from it.
    ZorvicStructs::PersonalPlan::PlanConfig config;
};

TEST_F(PlanBlocks, TheLevelStaysWithinItsFourPages) {
    config.level = 9;
    show(CustomWidgets::createLevelBlock(720, config));
    tapOn("level_next");
    // A level of 9 is brought into the range, and next cannot go past 4. The fourth page carries
    // the text with level5 in its key. Five steps back then go 3, 2, 1 and stay at 1.
    EXPECT_EQ(config.level, 4);
    EXPECT_TRUE(findShown(tr("personal_plan_user_level5_title")));
    for (int taps = 0; taps < 5; ++taps) tapOn("level_back");
    EXPECT_EQ(config.level, 1);
    EXPECT_FALSE(findShown(tr("personal_plan_user_level5_title")));
}

TEST_F(PlanBlocks, AGoalHasOnePriority) {
    config.goals = {{"read", 1}, {"speak", 7}};
    show(CustomWidgets::createGoalBlock(720, config));
    // Each goal's boxes are tagged with their priority, and the disabled box is the current
    // choice.
    const auto box = [](const char* goal, int priority) {
        return static_cast<Widget*>(findShown(goal)->getChildByTag(priority));
    };
    // The stored 7 matches no box, so the goal is shown with priority 0.
    EXPECT_FALSE(box("speak", 0)->isEnabled());
    tap(box("speak", 2));
    tap(box("write", 1));
    EXPECT_TRUE(box("speak", 0)->isEnabled());
    // Choosing 2 replaces the 7 and frees the 0 box. The tap on 1 for write adds nothing while
    // read holds that priority.
    EXPECT_THAT(config.goals, ElementsAre(testing::Pair("read", 1), testing::Pair("speak", 2)));
}

TEST_F(PlanBlocks, QuickSettingsWriteDaysAndMinutes) {
    config.min = 50;
    config.days[5].second = 0;
    int changes = 0;
    show(CustomWidgets::createPersonalPlanQuickSettings({720, 500}, config, [&] { ++changes; }));
    EXPECT_EQ(static_cast<Label*>(findShown("minutes_caption"))->getString(), "");
    tapOn("day_5");
    EXPECT_EQ(config.days[5].second, 1);
    // Checked before the drag, since the slider may report several changes on its way.
    EXPECT_EQ(changes, 1);

    const Vec2 handle = findShown("roller")->getWorldBox().center();
    // 719 is the last unit inside a stage 720 wide, far enough right to reach the highest value,
    // 120.
    drag(handle, {719, handle.y});
    EXPECT_EQ(config.min, 120);
    EXPECT_TRUE(findShown("120 " + tr("minutes_in_day")));
}

}  // namespace
}  // namespace zorvic
