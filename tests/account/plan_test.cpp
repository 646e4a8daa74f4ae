/*
 * Runs the personal plan, the homework list and the plan experiment against canned server replies.
 * The managers are singletons, so the Plan fixture first resets the plan manager and then
 * registers a reply with three tasks, which a test may replace before it sends a request. Tests
 * start requests, let settle() carry them to their callbacks, and then read the manager's plan,
 * the words collected in said and the requests that the server recorded.
 */
#include "account/plan/homework_api_manager.h"
#include "account/plan/new_plan_2021_03_manager.h"
#include "account/plan/personal_plan_api_manager.h"
#include "base/clock.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr const char* kPlanPath = "/api/plan/get_plan.php";

// Both arguments go into the text unescaped, so data must already be JSON: task("words", "{}")
// ends in "type":"words","data":{}}.
std::string task(const std::string& type, const std::string& data) {
    return R"({"is_completed":false,"zorvics":1,"task_time":1,"task_percent_completed":0,"type":")" + type +
           R"(","data":)" + data + "}";
}

class Plan : public CoreTest {
protected:
    Plan() {
        plans->reset();
        server.reply(kPlanPath, R"({"params":{},"percent_completed":40,"plan":[)" +
                                    task("viriruvuruz_view", R"({"ID":123})") + "," +
                                    task("audiozorvic", R"({"ID":42,"count":2})") + "," + task("words", "{}") + "]}");
    }

    // The word is captured by value, because the callback runs after the caller's string is gone;
    // the fixture itself is captured by pointer and must outlive the request.
    OnDone say(const std::string& word) {
        return [=, this] { said.push_back(word); };
    }

    PersonalPlanAPIManager* plans = PersonalPlanAPIManager::getInstance();
    std::vector<std::string> said;
};

TEST_F(Plan, ExercisesFindAndCountTheirTasks) {
    plans->silentUpdatePlan();
    settle();
    EXPECT_EQ(plans->plan.percentCompleted, 40);
    EXPECT_TRUE(plans->isTaskExistInPersonalPlan(PlanTaskType::ViriruvuruzView, "123"));
    // The plan holds the ID as the number 123. The text "123" matches it and "0123" does not, so
    // the texts are not compared by numeric value.
    EXPECT_FALSE(plans->isTaskExistInPersonalPlan(PlanTaskType::ViriruvuruzView, "0123"));
    // The plan does hold an audiozorvic task with ID 42, yet the lookup by ID is expected to say
    // no for this kind.
    EXPECT_FALSE(plans->isTaskExistInPersonalPlan(PlanTaskType::Audiozorvic, "42"));
    // The plan has no duel task, and a missing kind counts as completed here.
    EXPECT_TRUE(plans->isTaskExistInPersonalPlanAndCompleted(PlanTaskType::Duel));

    // One step each is enough for words, whose data has no count. Audiozorvic has a count of 2, so
    // it needs the second step below before it is ignored.
    for (const auto type : {PlanTaskType::Audiozorvic, PlanTaskType::Words, PlanTaskType::ViriruvuruzView}) {
        plans->taskProcessStep(type);
        EXPECT_EQ(plans->isNeedIgnoreTask(type), type == PlanTaskType::Words);
    }
    plans->taskProcessStep(PlanTaskType::Audiozorvic);
    EXPECT_TRUE(plans->isNeedIgnoreTask(PlanTaskType::Audiozorvic));
}

TEST_F(Plan, AScreenBehindASilentRefreshHearsOfTheFailureAndNothingLater) {
    server.reply(kPlanPath, R"({"plan":[]})", 500);
    plans->silentUpdatePlan();
    // This joins the silent request already under way instead of sending another, and still gets
    // that request's failure.
    plans->requestPlan(say("loaded"), say("failed"));
    plans->silentUpdatePlan();
    settle();
    server.reply(kPlanPath, R"({"plan":[]})");
    plans->silentUpdatePlan();
    settle();
    EXPECT_THAT(said, ElementsAre("failed"));
    // The three calls before the first settle() share one request and the later refresh makes the
    // second. That refresh succeeds, but the screen has had its answer and must not hear "loaded".
    EXPECT_EQ(server.requests(kPlanPath).size(), 2u);
}

TEST_F(Plan, AResetVoidsTheRequestUnderWay) {
    plans->requestPlan(say("old"), say("old failed"));
    // Without this wait the reset could come before the request has reached the server, and
    // nothing would be under way to void.
    ASSERT_TRUE(server.waitForRequests(kPlanPath));
    plans->reset();
    server.reply(kPlanPath, R"({"params":{}})");
    plans->requestPlan(say("new"), say("new failed"));
    settle();
    EXPECT_THAT(said, ElementsAre("new"));
    // The new reply has no plan array at all and still counts as loaded, with an empty list.
    EXPECT_TRUE(plans->plan.tasks.empty());
}

TEST_F(Plan, ChangesNeedTheirExactMarks) {
    server.reply("/api/plan/settings.php", R"({"done":true})");
    // The cancel reply carries a mark with the number 1, which is not accepted as success, though
    // the status is fine.
    server.reply("/api/plan/cancel.php", R"({"completed":1})");
    server.reply("/api/plan/replaceSingleTask.php", R"({"result":"ok"})");
    server.reply("/api/plan/done.php", "", 500);
    plans->requestPlanWithConfig({}, say("set"), say("not set"));
    plans->requestCancelPlan(say("cancelled"), say("not cancelled"));
    plans->requestReplaceTask(PlanTaskType::ViriruvuruzDo, "7 7", say("replaced"), say("not replaced"));
    plans->requestSendTaskFinished("77", PlanTaskType::GrammarDo, say("finished"), say("not finished"));
    settle();
    // Four requests run side by side, so the order of their callbacks is not fixed.
    EXPECT_THAT(said, testing::UnorderedElementsAre("set", "not cancelled", "replaced", "not finished"));
    // The constructor emptied the plan and this test never asks for it, so three tasks show that a
    // successful change loads the plan again.
    EXPECT_EQ(plans->plan.tasks.size(), 3u);
    EXPECT_THAT(server.requests("/api/plan/replaceSingleTask.php").at(0).target,
                EndsWith("&post_id=7%207&type=videozorvic"));
    EXPECT_EQ(server.requests("/api/plan/done.php").at(0).target, "/api/plan/done.php?post_id=77&type=grammar_do");
}

TEST_F(Plan, HomeworkKeepsTheTasksOfKnownKinds) {
    // The 5 is not a lesson and is skipped. Of the three tasks "Test" is dropped, so the teacher
    // task moves up to index 0 and keeps its own JSON text.
    server.reply("/api2/mentorsUsers/homework",
                 R"([5,{"lesson_id":"9","homework":[{"type":"Test"},{"type":"teacher","slug":"s"},{"type":"duel"}]}])");
    std::vector<HomeworkAPIManager::HomeworkLesson> lessons;
    HomeworkAPIManager::getInstance()->requestHomework([&](auto list) { lessons = list; }, say("failed"));
    settle();
    ASSERT_EQ(lessons.size(), 1u);
    ASSERT_EQ(lessons[0].tasks.size(), 2u);
    EXPECT_EQ(lessons[0].tasks[0].type, PlanTaskType::ExerciseUrl);
    EXPECT_EQ(lessons[0].tasks[0].json, R"({"type":"teacher","slug":"s"})");
}

TEST_F(Plan, TheExperimentSendsEachKindOnceOnEveryActiveDay) {
    NewPlan2021_03Manager* experiment = NewPlan2021_03Manager::getInstance();
    experiment->initManager();
    // The test group is not known yet, so this event must leave no trace in the list below.
    experiment->sendFirstEvent();
    server.reply("/api/testing/get.php", R"({"group":"new"})");
    experiment->requestTestGroup();
    settle();
    experiment->sendFirstEvent();
    experiment->sendFirstEvent();
    // Four days pass, but the day number below goes from 1 to 2: it counts days with activity, not
    // calendar days.
    Clock::advance(4 * 86400);
    experiment->sendSecondEvent();
    experiment->sendFirstEvent();

    for (const auto& arguments : java.calls("sendExponeaEvent")) {
        const auto& attributes = std::get<std::vector<std::string>>(arguments[1]);
        // Keys and values alternate, so the last item is the value of the last pair and the third
        // from the end is the value of the pair before it.
        said.push_back(attributes[attributes.size() - 3] + " " + attributes.back());
    }
    EXPECT_THAT(said, ElementsAre("first 1", "second 2", "first 2"));
}

}  // namespace
}  // namespace zorvic
