/*
 * Checks which analytics events reach the Java side and the server, and with which attributes. The
 * events draw on the signed-in user, the application's version and the server's time reply, so a
 * test sets these up first, the last through serveTime(). Recorded calls are then flattened to
 * text by sent(), so that one comparison covers names, values and order.
 */
#include "base/clock.h"
#include "base/text/split.h"
#include "build_settings.h"
#include "core/analytics/analytics_helper.h"
#include "core/analytics/id_helper.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using namespace AnalyticsHelper;
using testing::ElementsAre;
using testing::EndsWith;

class Analytics : public CoreTest {
protected:
    // Each call as its name, keys and values, joined by commas.
    std::vector<std::string> sent(const std::string& method) const {
        std::vector<std::string> events;
        for (const Java::Arguments& call : java.calls(method)) {
            // The comma after the name is there even without attributes, so the event "bare" reads
            // "bare,".
            events.push_back(std::get<std::string>(call[0]) + "," +
                             ZorvicStringUtils::join(std::get<std::vector<std::string>>(call[1]), ","));
        }
        return events;
    }

    void serveTime(const std::string& reply) {
        server.reply("/api/server.php", reply);
        TimeManager::getInstance()->requestTime([] {}, [] {});
        settle();
    }
};

TEST_F(Analytics, EventsCarryTheStandardAttributesAndThenTheUsers) {
    java.answer("getApplicationVersion", "3.1");
    java.answer("getApplicationBundleID", ZORVIC_APP_ID_HUAWEI);
    serveTime(R"({"client_ip": "10.0.0.1"})");
    signInAs(R"({"id": 15, "email": "a@b.c", "current_language": "ru", "source_name_ua": "ad", "source_name_crm": "crm",
                 "device": "d", "country": "KZ"})");
    // The event's own language does not replace the standard one; both are sent, the own one last.
    sendExponeaEvent("tap", {{"language", "own"}});
    trackLoginEvent("15");
    signOut();
    sendSessionStartEvent();
    sendEvent("bare");
    // An event without a name is not sent, so no entry for it appears below.
    sendEvent("");

    const std::string standard =
        ",language,ru,source_name_ua,ad,source_name_crm,crm,device,d,country,KZ,client_ip,10.0.0.1,app_id,main,"
        "store,huawei,app_version,3.1,platform,android,os,android";
    // The user's identifiers come after the standard attributes and vanish on signing out, while
    // the language, source and country stay. The login event has no user_id attribute, since the
    // id is already its first argument.
    const std::string tap = "tap" + standard + ",user_id,15,dg_user_id,qv15,userEmail,a@b.c,language,own";
    EXPECT_THAT(sent("sendExponeaEvent"), ElementsAre(tap, "session_start" + standard));
    EXPECT_THAT(sent("sendEvent"), ElementsAre(tap, "session_start" + standard, "bare,"));
    EXPECT_THAT(sent("trackLoginEvent"), ElementsAre("15" + standard + ",dg_user_id,qv15,userEmail,a@b.c"));
}

TEST_F(Analytics, UnderReviewOnboardingReachesOnlyAmplitudeWithRisingTimes) {
    java.answer("getApplicationVersion", "3.1");
    // The version under review equals the application's own, which is what keeps the events from
    // Exponea.
    serveTime(R"({"review_ver": "3.1"})");
    // The last stamp lasts as long as the process, so a repeated run starts later.
    static int64_t start = 4'000'000'000;
    Clock::freeze(start += 100);
    const auto stamp = [](int offset) { return "timestamp," + std::to_string(start + offset); };
    sendOnboardingPageViewEvent("slides");
    // The clock has not moved since the page view, so this event gets the next second, start + 1.
    // After the advance by 5 the real time is ahead again and is used as it is.
    sendOnboardingClickEvent("slides", "next", "hello");
    Clock::advance(5);
    sendOnboardingPageViewEvent("end");

    EXPECT_THAT(sent("sendExponeaEvent"), ElementsAre());
    EXPECT_THAT(sent("sendAmplitudeEvent"),
                ElementsAre(EndsWith("screen,slides," + stamp(0)),
                            EndsWith("action,next," + stamp(1) + ",phrase,hello"), EndsWith(stamp(5))));
}

TEST_F(Analytics, AnActivationIsSentUnlessTheServiceSaysNo) {
    // Only a boolean false in a reply with a good status stops the event. The text "false", a
    // reply of another shape, one that is not JSON and a server error all let it through.
    const std::tuple<const char*, int, bool> replies[] = {{R"({"status": false})", 200, false},
                                                          {R"({"status": true})", 200, true},
                                                          {R"({"status": "false"})", 200, true},
                                                          {"[]", 200, true},
                                                          {"<html>", 200, true},
                                                          {R"({"status": false})", 500, true}};
    size_t expected = 0;
    for (const auto& [body, status, activates] : replies) {
        server.reply(ZORVIC_ACTIVATION_PATH, body, status);
        sendExponeaEventActivation(ExponeaProductType::VideoExercises);
        // This value must send nothing, since the expected count grows by one at most for the two
        // calls.
        sendExponeaEventActivation(ExponeaProductType{23});
        settle();
        // The flag adds 0 or 1, so this is the running total over the replies so far.
        expected += activates;
        ASSERT_EQ(sent("sendExponeaEvent").size(), expected) << body;
    }
    EXPECT_THAT(sent("sendExponeaEvent").back(), EndsWith("product_id,tasks-365,exercise,viriruvuruz"));
    EXPECT_THAT(server.requests().back().target, EndsWith("&product_id=tasks-365&exercise=viriruvuruz&is_activate=1"));
}

TEST_F(Analytics, IdentifyingSendsATrackingReportOfTheKnownIds) {
    signIn(15);
    // The quote inside the id must arrive escaped in the report.
    java.answer("getGAID", "a\"b");
    IDHelper::setChatId("chat-7");
    // The Java side gives no result here, and the report has to go out all the same.
    java.handle("identifyExponeaCustomer", [](const auto&) { return std::nullopt; });
    identifyExponeaCustomer("15");
    settle();
    // The body is compared character for character, so the order of its fields and the fixture's
    // fixed time are part of the expectation.
    ASSERT_EQ(server.requests("/api2/user/track").size(), 1U);
    EXPECT_EQ(server.requests("/api2/user/track")[0].body,
              R"({"timestamp":1773144000000000,"event_name":"ids_captured",)"
              R"("track_ids":{"gaid":"a\"b","carrot_id":"chat-7","qv_user_id":"15"}})");
}

}  // namespace
}  // namespace zorvic
