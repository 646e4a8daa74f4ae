/*
 * Exercises the record of finished goals at a frozen time: how days are stored, counted, exchanged
 * with the server and drawn. Most tests add goals or load a JSON history, move the clock or settle
 * pending requests, and then compare results, the user's file or the uploads. The manager is a
 * singleton, so each test starts by clearing it. Day numbers count from 1970, and the frozen
 * Wednesday is the "today" of every fixture test.
 */
#include "account/goals/goal_chart.h"
#include "account/goals/goal_manager.h"
#include "base/clock.h"
#include "base/files.h"
#include "engine/render/draw_node.h"
#include "engine/widgets/scroll_view.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

constexpr const char* kPath = "/api/common/json.php";
// Wednesday, 14 December 2022, 12:00 UTC: day 19340.
constexpr int64_t kWednesday = 1'671'019'200;

// Gives each test the shared manager, emptied, at noon on the frozen Wednesday.
class Goals : public CoreTest {
protected:
    Goals() {
        // Day borders depend on local time, so the zone is fixed before the clock and the manager
        // are used. Otherwise the expected day numbers would vary with the machine.
        setenv("TZ", "UTC", 1);
        tzset();
        Clock::freeze(kWednesday);
        goals->clear();
    }

    // A missing file reads as an empty string, so comparing with "" also checks that nothing was
    // stored. A guest's file has the number -1.
    std::string file(int user) const {
        return files::read(writable.path() + "user_stats" + std::to_string(user)).value_or("");
    }

    std::vector<std::string> uploads() const {
        std::vector<std::string> bodies;
        for (const auto& request : server.requests(kPath)) {
            // Decoded, so that a body can be compared directly with the text of the stored file.
            if (request.method == "POST") bodies.push_back(percentDecode(request.body));
        }
        return bodies;
    }

    GoalManager* goals = GoalManager::getInstance();
};

TEST_F(Goals, AGuestRecordsLocallyAndTheDayChangesAtFive) {
    goals->addGoal(GoalType::Video, "1024");
    EXPECT_EQ(file(-1),
              R"({"19340":{"viriruvuruzFinishedIDs":["1024"],"weekDay":3,"monthDay":14,"month":12,"year":2022}})");
    // From noon, 17 hours lead to 05:00 on Thursday. One second less still belongs to Wednesday,
    // so the training lands in the same day's entry; the next second opens day 19341.
    Clock::advance(17 * 3600 - 1);
    goals->addGoal(GoalType::Training, "ignored");
    EXPECT_THAT(file(-1), HasSubstr(R"("year":2022,"trainingWordFinished":["1"]}})"));
    Clock::advance(1);
    // Fields not named here keep their defaults, so this also checks that the new day starts
    // without any results.
    EXPECT_EQ(goals->getCurrentDayResult(), (GoalManager::Result{.weekDay = 4, .dayNumber = 19341}));
    settle();
    EXPECT_TRUE(server.requests().empty());
}

// "019339" names the same day as "19339", so their two grammar items add up. The keys "x" and
// "-5", the array under 19000 and the future day are passed over, while a bad field, the 7, leaves
// the rest of its day usable.
TEST_F(Goals, DaysAreFilledInAndOddOnesSkipped) {
    goals->flushData(R"({"19339":{"grammarFinishedIDs":["a"],"weekDay":2},"019339":{"grammarFinishedIDs":["b"]},
        "19336":{"grammarFinishedIDs":["c"],"testWordFinished":7,"weekDay":6},
        "x":{},"-5":{},"19000":[],"99999":{"grammarFinishedIDs":["future"]}})");
    const auto day = [](int weekDay, int grammar) {
        return AllOf(Field(&GoalManager::Result::weekDay, weekDay), Field(&GoalManager::Result::grammar, grammar));
    };
    // The list runs from Saturday, the first valid day, to today, with zeros for days without an
    // entry. Weeks begin on Monday, so Saturday's item falls into the earlier week.
    EXPECT_THAT(goals->getResultsByDay(), ElementsAre(day(6, 1), day(0, 0), day(1, 0), day(2, 2), day(3, 0)));
    EXPECT_THAT(goals->getCurrentWeekByDays(), ElementsAre(day(1, 0), day(2, 2), day(3, 0)));
    EXPECT_THAT(goals->getResultsByWeek(), ElementsAre(day(-1, 1), day(-1, 2)));
}

TEST_F(Goals, OnlyTheItemThatReachesTheTargetsSaysSo) {
    for (int i = 0; i < 10; ++i) goals->addGoal(GoalType::Audio, "a");
    for (const GoalType type : {GoalType::Grammar, GoalType::Grammar, GoalType::Training, GoalType::Video}) {
        EXPECT_EQ(goals->addGoal(type, "1"), GoalManager::Achievement::None);
    }
    // The second video completes the set of ten audio, two grammar, one training and two video
    // items. It has the same ID as the first, so repeats count.
    EXPECT_EQ(goals->addGoal(GoalType::Video, "1"), GoalManager::Achievement::DayTargets);
    EXPECT_EQ(goals->addGoal(GoalType::Video, "1"), GoalManager::Achievement::None);
}

TEST_F(Goals, NothingIsUploadedOverAHistoryThatHasNotBeenSeen) {
    signIn(7);
    // The body would be usable, but the status is a failure, so the server's history still counts
    // as unknown.
    server.reply(kPath, R"({"1":{}})", 500);
    goals->addGoal(GoalType::Video, "a&b");
    // Empties the memory but not the file: "a&b" turns up again in the final check.
    goals->clear();
    settle();
    EXPECT_TRUE(uploads().empty());

    server.reply(kPath,
                 R"({"19340":{"viriruvuruzFinishedIDs":["x"],"grammarFinishedIDs":["g"]},"19000":{"weekDay":6}})");
    goals->addGoal(GoalType::Video, "c");
    settle();
    EXPECT_THAT(uploads(), ElementsAre("user_id=7&json=" + file(7)));
    // For the same day the local video list replaces the server's "x", while the server's grammar
    // list and its older day are taken over.
    EXPECT_THAT(file(7),
                AllOf(HasSubstr(R"(["a&b","c"])"), HasSubstr(R"(["g"])"), HasSubstr(R"("19000":{"weekDay":6})")));
}

TEST_F(Goals, AReplyThatIsNoDocumentOrAnotherUsersIsNotStored) {
    signIn(7);
    server.reply(kPath, "[]");
    goals->requestDataFromServer();
    settle();
    server.reply(kPath, R"({"19000":{}})");
    goals->requestDataFromServer();
    // The user changes while the request is still pending, so the reply belongs to neither file.
    signIn(8);
    settle();
    EXPECT_EQ(file(7) + file(8), "");
}

// The days add up over the calls: the goal is still lifted 21 days after the test and is back
// after 22.
TEST_F(Goals, ATakenTestLiftsTheTestGoalForSomeWeeks) {
    const auto goalAfter = [this](int days) {
        Clock::advance(days * 86400);
        goals->addPeriodicWeekGoalIfNeed();
        return goals->getRecommendedValue(GoalType::Test, GoalManager::GoalTimeType::Week);
    };
    EXPECT_EQ(goalAfter(0), 1);
    EXPECT_TRUE(goals->isNeedWeekPopup());
    // Asking uses the popup up, so the second call says no.
    EXPECT_FALSE(goals->isNeedWeekPopup());
    goals->addGoal(GoalType::Test);
    EXPECT_EQ(goalAfter(21), -1);
    EXPECT_EQ(goalAfter(1), 1);
}

TEST(GoalChart, TheExtremesTouchTheOuterLines) {
    const std::vector<int> values = {0, 30, 1, 2, 16};
    std::vector<float> levels;
    // The target 2 lies at 0, and each side has its own scale. Below it, 1 gives (1 - 2) / 2 =
    // -0.5; above it, 16 gives (16 - 2) / (30 - 2) = 0.5.
    for (const int value : values) levels.push_back(chartLevel(value, 2, values));
    EXPECT_THAT(levels, ElementsAre(-1, 1, -0.5, 0, 0.5));
}

TEST_F(Goals, AChartShowsOnlyWholeColumnsAtEitherEndOfALongHistory) {
    std::string history;
    for (int week = 0; week < 7; ++week) {
        // One Wednesday in each of seven weeks, from day 19340 back to 19298.
        const std::string day = std::to_string(19340 - 7 * week);
        history += (week ? "," : "") + ("\"" + day + "\":{\"weekDay\":3,\"viriruvuruzFinishedIDs\":[\"" + day + "\"]}");
    }
    goals->flushData("{" + history + "}");

    for (const auto period : {GoalManager::GoalTimeType::Week, GoalManager::GoalTimeType::Day}) {
        Node* chart = show(createGoalChart(GoalType::Video, period, {640, 400}));
        ScrollView* plot = nullptr;
        for (Node* child : chart->getChildren()) plot = plot ? plot : dynamic_cast<ScrollView*>(child);
        ASSERT_NE(plot, nullptr);
        // Opened on the current week, then scrolled back to the first.
        for (const bool atStart : {true, false}) {
            if (!atStart) plot->jumpToLeft();
            // The container moves left as the view scrolls right, so the view's left edge is the
            // negated position.
            const float left = -plot->getInnerContainerPosition().x, right = left + plot->getContentSize().width;
            int whole = 0;
            for (const Node* piece : plot->getInnerContainer()->getChildren()) {
                // Drawn shapes may run across the whole plot, so only the other pieces must be
                // wholly inside or outside the view.
                if (dynamic_cast<const DrawNode*>(piece)) continue;
                const Rect box = piece->getBoundingBox();
                EXPECT_TRUE(box.right() <= left || box.left() >= right || (box.left() >= left && box.right() <= right))
                    << "a piece from " << box.left() << " to " << box.right() << " in a view from " << left << " to "
                    << right;
                whole += box.left() >= left && box.right() <= right;
            }
            // Without this, a view that shows no piece at all would pass.
            EXPECT_GT(whole, 0);
        }
    }
}

}  // namespace
}  // namespace zorvic
