/*
 * Runs sign-ins against a scripted server and scripted Java calls, and checks the requests sent,
 * the callbacks heard and the user that results. Email, social and password reminder flows share
 * one pattern: set a reply, start the flow, then let outcomes settle the pending work and hand
 * over what was heard. The login manager is a singleton, so callbacks left in it have to be
 * cleared between tests.
 */
#include "account/sign_in/ad_tracking_manager.h"
#include "account/sign_in/zorvic_english_login_manager.h"
#include "base/clock.h"
#include "base/hash.h"
#include "base/text/encryption.h"
#include "build_settings.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using SocialHelper::SocialType;
using testing::ElementsAre;
using testing::EndsWith;

constexpr const char* kSignInPath = "/api/auth.php";
constexpr const char* kUserPath = "/api/battle/get_user_info.php";
constexpr const char* kPhonePath = "/api2/user/setUserAttr";

std::string encrypted(const std::string& text) {
    // Base64 can contain "+", "/" and "=", which have to be escaped inside a URL.
    return percentEncode(ZorvicStringUtils::getBase64Encrypted(text));
}

// Begins each test online and signed out, with replies ready that let a sign-in as user 7 succeed.
class LoginManager : public CoreTest {
protected:
    LoginManager() {
        SocialHelper::addNatives();
        // The space and the ampersand show in every expected URL that the version is escaped.
        java.answer("getOSVersion", "14 &co");
        server.reply(kSignInPath, R"({"user":{"ID":"7"}})");
        ConnectionStatusHelper::connectEventInner();
        settle();
        // Only now, or coming online would sign the user in.
        server.reply(kUserPath, R"({"id":7})");
    }
    // The social callbacks capture this fixture, while the manager lives on after it.
    ~LoginManager() override { logins->resetSocialCallbacks(); }

    std::string lastTarget(const std::string& path = kSignInPath) { return server.requests(path).back().target; }
    // What the callbacks have heard since the last call.
    std::vector<std::string> outcomes() {
        settle();
        return std::exchange(heard, {});
    }
    // Replaces the sign-in reply for good, so a later call in the same test has to pass its own.
    std::vector<std::string> signInWithReply(const std::string& body, int status = 200) {
        server.reply(kSignInPath, body, status);
        logins->startEmailLogin("a@b.c", "p&ss", onSuccess, onError);
        return outcomes();
    }

    ZorvicEnglishLoginManager* logins = ZorvicEnglishLoginManager::getInstance();
    std::vector<std::string> heard;
    ZorvicEnglishLoginManager::OnSignedIn onSuccess = [this](bool isNew) { heard.push_back(isNew ? "new" : "known"); };
    ZorvicEnglishLoginManager::OnRefused onError = [this](const std::string& code) { heard.push_back(code); };
};

TEST_F(LoginManager, ASignInSwitchesTheAppToItsUserAndSpendsTheTrackingId) {
    AdTrackingManager::setTID("ad 1&2");
    // The features have to be reset before they are loaded again; without the sequence either
    // order would pass.
    const testing::InSequence inOrder;
    EXPECT_CALL(app, resetFeatures);
    EXPECT_CALL(app, reloadFeatures);

    EXPECT_THAT(signInWithReply(R"({"user":{"ID":"7"}})"), ElementsAre("known"));
    EXPECT_THAT(lastTarget(), EndsWith("&email=" + encrypted("a@b.c") + "&password=" + encrypted("p&ss") +
                                       "&os_version=14%20%26co&tid=ad%201%262&selected_language=ru"));
    EXPECT_EQ(currentUserId(), 7);
    // The ID went out with the request above and is empty afterwards, so a later sign-in cannot
    // send it again.
    EXPECT_EQ(AdTrackingManager::getTID(), "");
    EXPECT_EQ(java.calls("flushCookies").size(), 1u);
    EXPECT_EQ(server.requests("/api/plan/get_plan.php").size(), 1u);
}

// Goes through the ways to fail: a named error, whose code is passed on, a usable body with status
// 500, bodies that are no JSON object, and at last a good sign-in whose user request brings no ID.
// All but the first are reported as error_unknown.
TEST_F(LoginManager, AFailedSignInChangesNothing) {
    EXPECT_CALL(app, resetFeatures).Times(0);
    EXPECT_THAT(signInWithReply(R"({"error_code":"email_used"})"), ElementsAre("email_used"));
    EXPECT_THAT(signInWithReply(R"({"user":{"ID":"7"}})", 500), ElementsAre("error_unknown"));
    for (const char* body : {"<html>", "[]", "7"}) EXPECT_THAT(signInWithReply(body), ElementsAre("error_unknown"));
    server.reply(kUserPath, "{}");
    EXPECT_THAT(signInWithReply(R"({"user":{"ID":"7"}})"), ElementsAre("error_unknown"));
    EXPECT_FALSE(isSignedIn());
}

TEST_F(LoginManager, AnIdThatIsNotDecimalNamesNoUser) {
    // A trailing letter, an empty string, a value past 32 bits and a JSON number in place of a
    // string. Each leads to a user request with ID 0, and the numeric error_code does not count as
    // a refusal.
    for (const std::string id : {R"("7x")", R"("")", R"("99999999999")", "7"}) {
        EXPECT_THAT(signInWithReply(R"({"error_code":1,"user":{"ID":)" + id + "}}"), ElementsAre("known")) << id;
        EXPECT_THAT(lastTarget(kUserPath), EndsWith("&user_id=0")) << id;
    }
}

TEST_F(LoginManager, AnAccountIsNewForFiveMinutesOfTheServicesTime) {
    Clock::freeze(2'208'988'800);  // 2040-01-01 00:00:00 UTC, past the end of 32-bit time
    // The service's clock is three hours ahead of UTC, so the frozen moment is 03:00:00 there. An
    // account registered at 02:55:01 is 299 seconds old and new; at 02:55:00 it is exactly 300 and
    // known. A date that cannot be read counts as known.
    const std::pair<std::string, std::string> cases[] = {
        {"2040-01-01 02:55:01", "new"}, {"2040-01-01 02:55:00", "known"}, {"just now", "known"}};
    for (const auto& [registered, outcome] : cases) {
        EXPECT_THAT(signInWithReply(R"({"user":{"user_registered":")" + registered + R"("}})"), ElementsAre(outcome));
    }
    // Each sign-in is tracked once, as a registration or as a login: one new account and two known
    // ones.
    EXPECT_EQ(java.calls("trackRegistrationEvent").size(), 1u);
    EXPECT_EQ(java.calls("trackLoginEvent").size(), 2u);
}

TEST_F(LoginManager, EachNetworksReportIsSignedAndSent) {
    java.answer("getCountryCode", "+7");
    java.answer("getNationalNumber", "900");
    // The signature is the MD5 of the network's values joined without separators, followed by the
    // salt.
    const auto ending = [](const std::string& signedText) {
        return "&os_version=14%20%26co&sig=" + md5Hex(signedText + ZORVIC_SOCIAL_SALT) + "&selected_language=ru";
    };

    logins->startSocialLogin(SocialType::Google, onSuccess, onError);
    ASSERT_TRUE(Java::callNative("GPHelper", "loginSuccess", {"4/x", "a@b.c"}));
    EXPECT_THAT(outcomes(), ElementsAre("known"));
    // The code is signed in its escaped form, the email as plain text although the URL carries it
    // encrypted.
    EXPECT_THAT(lastTarget(),
                EndsWith("&network=google&code=4%2Fx&email=" + encrypted("a@b.c") + ending("4%2Fxa@b.c")));
    EXPECT_TRUE(server.requests(kPhonePath).empty());

    // Nobody waits for this one, yet it completes.
    ASSERT_TRUE(Java::callNative("VKHelper", "loginSuccess", {"t", "1&2", "", "+7900"}));
    // The first sign-in used up its callbacks, so this one is heard by nobody.
    EXPECT_THAT(outcomes(), ElementsAre());
    // Here the ID is signed as it came, "1&2", while the URL has it escaped.
    EXPECT_THAT(lastTarget(), EndsWith("&network=vk&access_token=t&soc_user_id=1%262" + ending("t1&2")));
    ASSERT_EQ(server.requests(kPhonePath).size(), 1u);
    // A bare plus sign in a form body would be read as a space.
    EXPECT_EQ(server.requests(kPhonePath)[0].body, "phone=%2B7900");
}

TEST_F(LoginManager, ASocialSignInThatIsCancelledOrCannotStartFailsOnce) {
    logins->startSocialLogin(SocialType::Facebook, onSuccess, onError);
    // Nothing is reported until the native side answers.
    EXPECT_THAT(outcomes(), ElementsAre());
    Java::callNative("FBHelper", "loginError");
    // The first report has already used up the callbacks, so the repeat adds no second outcome.
    Java::callNative("FBHelper", "loginError");
    EXPECT_THAT(outcomes(), ElementsAre("social_sdk_error"));

    // No answer from Java means that the login could not start. The error then comes without any
    // native report.
    java.handle("startLogin", [](const Java::Arguments&) { return std::nullopt; });
    for (const SocialType type : {SocialType::VK, SocialType::Apple}) {
        logins->startSocialLogin(type, onSuccess, onError);
        EXPECT_THAT(outcomes(), ElementsAre("social_sdk_error"));
    }
}

TEST_F(LoginManager, AReminderSucceedsOnlyWithAnObjectThatHasNoError) {
    // The mere presence of "error" means failure, even with a null value. An array and a text that
    // is no JSON fail as well, so an empty object is the one success here.
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "sent"}, {R"({"error":null})", "failed"}, {"[]", "failed"}, {"ok", "failed"}};
    for (const auto& [body, outcome] : cases) {
        server.reply("/api/apps/pass_recovery.php", body);
        logins->rememberPassword(
            "a@b.c", [this] { heard.push_back("sent"); }, [this] { heard.push_back("failed"); });
        EXPECT_THAT(outcomes(), ElementsAre(outcome)) << body;
    }
}

}  // namespace
}  // namespace zorvic
