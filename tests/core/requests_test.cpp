/*
 * Checks what requests send and how their replies are applied: the common query suffix, the fate
 * of replies after a reset, the spacing of repeated requests, the service clock and the remote
 * parameters. Replies are set on the server first, and callbacks have run once settle() returns.
 * Clock is moved by hand, so no test waits in real time.
 */
#include "base/clock.h"
#include "build_settings.h"
#include "core/api/timeout_requests_helper.h"
#include "core/config/parameters_manager.h"
#include "core/user/reset_helper.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

class Requests : public CoreTest {
protected:
    // The suffix of the requests, the review flag and the choice of parameters all depend on this
    // version.
    Requests() { java.answer("getApplicationVersion", "3.1.0"); }

    bool requestTime(const std::string& reply, int status = 200) {
        server.reply("/api/server.php", reply, status);
        std::optional<bool> outcome;
        TimeManager::getInstance()->requestTime([&] { outcome = true; }, [&] { outcome = false; });
        settle();
        // value() throws if neither callback has run, so a request that gets lost fails the test.
        return outcome.value();
    }
};

TEST_F(Requests, CarryTheCommonSuffixAndEncodeEachValueOnce) {
    java.answer("getApplicationBundleID", ZORVIC_APP_ID_HUAWEI);
    fetch(ApiRequest("/get").param("q", "a+b &%").param("n", -1));
    // The first target still shows the Huawei store and a phone, so it was built before these
    // answers changed, not when settle() sent it on.
    java.answer("getApplicationBundleID", "another.app");
    java.answer("isTablet", true);
    // The path has a query already, so the suffix follows with "&". encodeList() turns "2,3" into
    // 2%2C3 and joins the items with a bare comma; field() would encode that result a second time.
    fetch(ApiRequest("/post?count=-1").field("text", "x=y").encodedField("ids", encodeList({"1", "2,3"})));
    settle();

    const auto get = server.requests("/get").at(0);
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.target,
              "/get?app_id=main&platform=android&app_version=3.1.0&device_type=phone&app=main&version=3.1.0"
              "&store=huawei&q=a%2Bb%20%26%25&n=-1");
    const auto post = server.requests("/post").at(0);
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.target,
              "/post?count=-1&app_id=main&platform=android&app_version=3.1.0&device_type=tablet&app=main"
              "&version=3.1.0&store=");
    EXPECT_EQ(post.body, "text=x%3Dy&ids=1,2%2C3");
}

TEST_F(Requests, AReplyAfterAResetFailsUnlessItIsForAnyAccount) {
    server.reply("/data", "{}");
    std::string own, shared;
    fetchJson(
        ApiRequest("/data"), [&](Json) { own += "reply"; }, [&] { own += "error"; });
    fetchJson(
        ApiRequest("/data").forAnyAccount(), [&](Json) { shared += "reply"; }, [&] { shared += "error"; });
    EXPECT_CALL(app, resetFeatures);
    ResetHelper::resetManagers();
    settle();
    EXPECT_EQ(own, "error");
    EXPECT_EQ(shared, "reply");
}

TEST_F(Requests, AreSpacedOutUntilAReset) {
    using namespace TimeoutRequestsHelper;
    requestInited("list");
    requestInited("plan");
    Clock::advance(30);
    // More than the interval must have passed: after 30 seconds an interval of 30 still blocks and
    // one of 29 does not.
    EXPECT_FALSE(canInitRequest("list", 30));
    EXPECT_TRUE(canInitRequest("list", 29));
    resetTimeout("list");
    EXPECT_TRUE(canInitRequest("list", 30));
    EXPECT_FALSE(canInitRequest("plan", 30));
    ResetHelper::resetManagers();
    EXPECT_TRUE(canInitRequest("plan", 30));
}

TEST_F(Requests, TheServiceClockRunsOnWithTheSteadyOne) {
    const TimeManager& time = *TimeManager::getInstance();
    EXPECT_EQ(time.getCurrentTime(), kStartTime);
    EXPECT_EQ(time.staticUrlPrefix, server.url());

    // The body counts even with status 500. The timestamp is above the signed 32-bit limit of
    // 2147483647, but below 4294967296, which is refused further down.
    EXPECT_TRUE(requestTime(R"({"timestamp":4000000000,"review_ver":"3.1.0","client_ip":"10.0.0.1"})", 500));
    Clock::advance(5);
    EXPECT_EQ(time.getCurrentTime(), 4'000'000'005);

    // Without a usable timestamp the request fails and the clock runs on. Other valid fields still
    // apply: the last reply sets the prefix, while its numeric client_ip leaves the old address in
    // place.
    for (const char* reply : {R"({"timestamp":-5})", R"({"timestamp":"7"})", R"({"timestamp":4294967296})", "<html>",
                              R"({"static-url-prefix":"https://img","client_ip":5})"}) {
        EXPECT_FALSE(requestTime(reply)) << reply;
    }
    EXPECT_EQ(time.getCurrentTime(), 4'000'000'005);
    EXPECT_EQ(time.staticUrlPrefix, "https://img");
    EXPECT_EQ(time.clientIp, "10.0.0.1");
    EXPECT_TRUE(time.isReviewVersion);
    requestTime(R"({"review_ver":"3.1"})");
    EXPECT_FALSE(time.isReviewVersion);
}

TEST_F(Requests, AParameterIsResolvedForTheRunningVersion) {
    // Plain text is returned as it is. An entry for the exact version beats a general one, the
    // first of two equal entries wins, and an entry with an empty value is passed over. A space
    // before the version stops it from matching.
    const std::pair<const char*, const char*> cases[] = {
        {"15;a,b", "15;a,b"},
        {"param(all,all,10);param(android,3.1.0,20)", "20"},
        {"param(android,3.0,20);param(all,all,10);param(all,all,11)", "10"},
        {"param(ios,all,10)", ""},
        {"param(all, 3.1.0, 20)", ""},
        {"param(all,3.1.0,);param(all,all,10)", "10"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParametersManager::getParameterValue(text), value) << text;
}

TEST_F(Requests, TheConfigurationAppliesOnlyTexts) {
    // The delimiter json is needed because the text contains )" itself. The 7 is a number, not
    // text, so the day goal stays 2; " 15%" is read as 15.
    server.reply("/api/apps/config.php", R"json({"MinVersion":"param(all,all,9.0)","TestCheckProb":" 15%",
        "Goal_Grammar_Day_Paid":7,"Goal_Grammar_Week_Paid":"12","Goal_Test_Weeks":"param(ios,all,4)"})json");
    EXPECT_CALL(app, showMinVersionPopup("9.0"));
    ParametersManager parameters;
    bool applied = false;
    parameters.requestParameters([&] { applied = true; });
    settle();
    EXPECT_TRUE(applied);
    EXPECT_EQ(parameters.testCheckProbability, 15);
    EXPECT_EQ(parameters.grammarGoal.day, 2);
    EXPECT_EQ(parameters.grammarGoal.week, 12);
    EXPECT_EQ(parameters.testIntervalWeeks, 0);
}

}  // namespace
}  // namespace zorvic
