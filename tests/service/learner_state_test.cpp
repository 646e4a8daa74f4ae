/*
 * Checks what the service remembers about its learners, from likes and statistics to study plans
 * and homework. Tests seed state through routes or straight in the database, then read it back
 * through routes, so storage and replies are tested together. Privacy is checked by asking again
 * with another account's session. The plan tests share a fixture that pins the site's clock, since
 * a plan depends on the weekday.
 */
#include "build_settings.h"
#include "service/service_fixture.h"
#include "service/state/items.h"
#include "service/state/samples.h"

namespace zorvic::service {
namespace {

using LearnerState = ServiceTest;

TEST_F(LearnerState, LikesAreCountedOnceAndProgressIsPrivate) {
    // The item starts with 3 likes. Adding the id again throws even under another kind, so ids are
    // unique across kinds.
    addItem(site.db(), "9001", "quiz", 3);
    EXPECT_THROW(addItem(site.db(), "9001", "song"), std::runtime_error);
    saveProgress(site.db(), kDemoUser, "9001", {.percent = 40, .currentPieceIndex = 2});
    Device demo = signedIn("demo@example.com");
    demo.json("/api/viriruvuruz/like.php?id=9001");
    // A second like through the other route adds nothing: 3 seeded and 1 from this user make 4,
    // and the unlike at the end returns to 3.
    EXPECT_EQ(demo.json("/api2/dialogs/like?id=9001")["num_likes"].integer(), 4);
    EXPECT_EQ(demo.send("/api/viriruvuruz/like.php?id=0").status, kNotFound);
    EXPECT_EQ(guest.send("/api/viriruvuruz/like.php?id=9001").status, kUnauthorized);

    // The ids decode to `unknown,9001`. The unknown one comes first in the request, yet the first
    // element of the reply is that of 9001.
    const Value own = demo.json("/api2/common/progress", "ids=unknown%2C9001").elements().at(0);
    EXPECT_EQ(own["user_progress"].integer(), 40);
    EXPECT_EQ(own["current_piece_index"].integer(), 2);
    EXPECT_TRUE(own["is_liked"].flag());
    const Value other = signedIn("new@example.com").json("/api2/common/progress", "ids=9001").elements().at(0);
    EXPECT_EQ(other["user_progress"].integer(), 0);
    EXPECT_FALSE(other["is_liked"].flag());
    EXPECT_EQ(demo.json("/api/viriruvuruz/unlike.php?id=9001")["num_likes"].integer(), 3);
}

TEST_F(LearnerState, StatisticsBelongToTheSession) {
    const std::string path = "/api/common/json.php";
    EXPECT_GT(signedIn("demo@example.com").json(path + "?user_id=101").members().size(), 30u);

    Device device = signedIn("new@example.com");
    const std::string day = R"({"19340":{"viriruvuruzFinishedIDs":["1024"],"weekDay":3}})";
    // 101 is the demo account's id and 102 this one's. Naming the other account is refused for
    // reading and writing alike, because the session decides and not the field.
    EXPECT_EQ(device.send(path + "?user_id=101").status, kForbidden);
    EXPECT_EQ(device.send(path, "user_id=101&json=" + day).status, kForbidden);
    EXPECT_EQ(device.json(path + "?user_id=102").toJson(), "{}");
    device.json(path, "user_id=102&json=" + percentEncoded(day));
    // The last body nests a hundred thousand arrays. It must end in a refusal like the others, not
    // in an exhausted stack.
    for (const std::string& bad : {std::string("[]"), std::string("{"), std::string(100'000, '[')}) {
        EXPECT_EQ(device.send(path, "user_id=102&json=" + bad).status, kBadRequest);
    }
    // The day saved before the refused bodies is still there unchanged, so none of them replaced
    // or emptied it.
    EXPECT_EQ(device.json(path + "?user_id=102").toJson(), day);
}

TEST_F(LearnerState, AnUntickedMailingStaysUntickedForItsUserOnly) {
    // Takes the device by value, which copies its cookies, so these requests use the caller's
    // session without altering the caller's device.
    const auto firstMailing = [](Device device, const std::string& id) {
        return device.json("/api2/userLK/getSubscriptionsPageFunc?userId=" + id)["response"]["subscriptions"]
            .elements()
            .at(0);
    };
    Device demo = signedIn("demo@example.com");
    demo.json("/api2/user/updateOneSubscription",
              "userId=101&status=0&subscription=" + firstMailing(demo, "101")["id"].text());
    EXPECT_FALSE(firstMailing(demo, "101")["isActive"].flag());
    EXPECT_TRUE(firstMailing(signedIn("new@example.com"), "102")["isActive"].flag());
}

TEST_F(LearnerState, AFeatureIsActivatedOnce) {
    Device demo = signedIn("demo@example.com");
    // The macro must expand to a string literal, since it is joined to the query as adjacent
    // literals.
    const std::string check = ZORVIC_ACTIVATION_PATH "?is_activate=1&product_id=";
    EXPECT_TRUE(demo.json(check + "books")["status"].flag());
    // Activation is kept by product: a repeat for `books` gives false, while `words` can still be
    // activated afterwards.
    EXPECT_EQ(demo.json(check + "books").toJson(), R"({"status":false})");
    EXPECT_TRUE(demo.json(check + "words")["status"].flag());
}

TEST_F(LearnerState, AnEditedTextRaisesItsLanguagesVersion) {
    guest.json("/test/text?lang=ru&key=cancel&value=Nope");
    const Value list = guest.json("/api/i18n/lang_list.php");
    EXPECT_EQ(list["ru"]["updated"].integer(), 1);
    EXPECT_EQ(list["en"]["updated"].integer(), 0);
    EXPECT_EQ(guest.json("/api/i18n/get_lang.php?l=ru&n=main_app")["main_app"]["cancel"]["val"].text(), "Nope");
    // The language is not resolved as a path: `../ru` is answered as not found, although `ru`
    // itself exists.
    EXPECT_EQ(guest.send("/api/i18n/get_lang.php?l=../ru&n=main_app").status, kNotFound);
    EXPECT_EQ(signedIn("demo@example.com").send("/api/i18n/add_label.php", "label=a").status, kForbidden);
    EXPECT_EQ(signedIn("admin@example.com").send("/api/i18n/add_label.php", "label=a").status, kOk);
}

// Gives a signed-in learner a plan of two tasks on a pinned Wednesday. `device` is a member with
// an initializer, so it is already signed in when the constructor body posts the settings.
class StudyPlan : public ServiceTest {
protected:
    StudyPlan() {
        site.contentKinds["viriruvuruz"] = {{"9001", "9002"}, [](Call&, const std::string& id) {
                                                return Object{{"post_id", id}};
                                            }};
        addItem(site.db(), "9001", "viriruvuruz");
        addItem(site.db(), "9002", "viriruvuruz");
        // 1671019200 / 86400 = 19340.5, so this is noon UTC on day 19340. Day 0 was a Thursday and
        // 19340 leaves 6 when divided by 7, which makes it a Wednesday.
        constexpr int64_t kWednesdayNoon = 1671019200;
        site.setNow(kWednesdayNoon);
        // A count of 0 leaves `duel` out of the tasks. Wednesday is on and Thursday off, so moving
        // the clock by one day is enough to reach a day without tasks.
        device.json("/api/plan/settings.php", R"(json={"plan":{"tasks":{"viriruvuruz":1,"words":1,"duel":0},)"
                                              R"("days":{"Wednesday":1,"Thursday":0},"min":15},"level":2})");
    }

    // Asks the service anew on each call, so a check sees the effect of the request just before
    // it.
    Value plan() { return device.json("/api/plan/get_plan.php"); }
    Value task(size_t index) { return plan()["plan"].elements().at(index); }

    Device device = signedIn("new@example.com");
};

TEST_F(StudyPlan, FollowsTheSettingsUntilCancelled) {
    EXPECT_EQ(plan()["params"]["tasks"].toJson(), R"(["viriruvuruz","words"])");
    EXPECT_EQ(plan()["plan"].elements().size(), 2u);
    EXPECT_TRUE(device.userInfo()["plan_active"].flag());
    EXPECT_TRUE(signedIn("demo@example.com").json("/api/plan/get_plan.php")["plan"].isNull());

    site.setNow(site.now() + kSecondsPerDay);
    // A day that is switched off gives an empty list, as opposed to the null that the demo account
    // gets above.
    EXPECT_EQ(plan()["plan"].toJson(), "[]");
    EXPECT_TRUE(device.json("/api/plan/cancel.php")["completed"].flag());
    EXPECT_FALSE(device.userInfo()["plan_active"].flag());
}

TEST_F(StudyPlan, TasksAreReplacedFinishedAndPaidOnce) {
    EXPECT_EQ(device.json("/api/plan/replaceSingleTask.php?post_id=9001&type=videozorvic")["result"].text(), "ok");
    // With two items of this kind, 9001 can give way only to 9002. Once it has, asking to replace
    // 9001 again is not answered with `ok`.
    EXPECT_NE(device.json("/api/plan/replaceSingleTask.php?post_id=9001&type=videozorvic")["result"].text(), "ok");
    EXPECT_EQ(task(0)["data"]["post_id"].text(), "9002");

    // Reported twice on purpose: the repeat must not count as a second finished task, so the plan
    // stays at 1 of 2, or 50 percent.
    for (int i = 0; i < 2; ++i) device.json("/api/plan/done.php?post_id=9002&type=viriruvuruz_view");
    EXPECT_TRUE(task(0)["is_completed"].flag());
    EXPECT_EQ(plan()["percent_completed"].integer(), 50);

    // Completing the exercise itself finishes the remaining task and takes the plan from 50 to 100
    // percent.
    saveProgress(site.db(), kNewUser, "9002", {.percent = 100, .completed = true});
    EXPECT_EQ(plan()["percent_completed"].integer(), 100);
    // Both rewards and the bonus, each counted once. The comparison with the balance relies on
    // this account starting at zero.
    const int64_t earned =
        task(0)["zorvics"].integer() + task(1)["zorvics"].integer() + plan()["complete_bonus"].integer();
    EXPECT_EQ(device.userInfo()["zorvic_currency_count"].integer(), earned);
}

TEST(Homework, ALessonIsCompletedWithItsExercises) {
    // Builds its own site instead of using the fixture, so that the kind holds exactly the ids 1
    // to 3 and just the four features named below are added.
    Site site({}, "");
    site.contentKinds["viriruvuruz"] = {{"1", "2", "3"}, [](Call&, const std::string& id) {
                                            return Object{{"post_title", "Video " + id}};
                                        }};
    for (const auto add : {addAccounts, addSignIn, addItemStates, addHomework}) add(site);
    addItem(site.db(), "3", "viriruvuruz");
    saveProgress(site.db(), kDemoUser, "3", {.percent = 100, .completed = true});
    const std::string path = "/api2/mentorsUsers/homework?count_completed=";

    Device device(site);
    device.signIn("demo@example.com");
    const Array lessons = device.json(path + "500").elements();
    ASSERT_EQ(lessons.size(), 2u);
    EXPECT_EQ(lessons[0]["lesson_status"].text(), "completed");
    EXPECT_EQ(lessons[1]["homework"].elements().at(1)["title_ru"].text(), "Video 2");
    EXPECT_EQ(lessons[1]["homework"].elements().at(1)["exercise_id"].integer(), 2);
    // Asking for 0 completed lessons leaves one of the two, so the count limits the completed ones
    // and not the whole list.
    EXPECT_EQ(device.json(path + "0").elements().size(), 1u);
    EXPECT_EQ(device.userInfo()["show_homework"].integer(), 1);

    // The new session cookie replaces the old one in the same device, so the next request asks as
    // the other user.
    device.signIn("new@example.com");
    EXPECT_EQ(device.json(path + "500").toJson(), "[]");
}

}  // namespace
}  // namespace zorvic::service
