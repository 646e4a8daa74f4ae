/*
 * Checks the life of the signed-in user: reading the reply, storing it in a file, restoring it,
 * and signing out. Most tests go through refresh(), which sets a reply, sends the request and
 * waits for the outcome. Those that must act while a request is under way call request() and
 * settle() themselves. The manager, the file and the outcome text are shared by these helpers.
 */
#include <sys/stat.h>

#include "base/files.h"
#include "engine/storage/paths.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kUserInfo = "/api/battle/get_user_info.php";

class CurrentUser : public CoreTest {
protected:
    CurrentUser() {
        // Requests need a connected state; settle() finishes what connecting starts, so that it
        // cannot mix with the test's own requests.
        ConnectionStatusHelper::connectEventInner();
        settle();
    }

    void request() {
        outcome.clear();
        // The texts are appended, not assigned, so a callback that runs twice would show in the
        // outcome.
        users.requestUserInfo([this] { outcome += "success"; }, [this] { outcome += "failure"; }, currentUserId());
    }
    std::string refresh(const std::string& reply, int status = 200) {
        server.reply(kUserInfo, reply, status);
        request();
        settle();
        return outcome;
    }

    ZorvicEnglishAPIManager& users = *ZorvicEnglishAPIManager::getInstance();
    const std::string file = Paths::writable() + "user_info";
    std::string outcome;
};

TEST_F(CurrentUser, IsReadStrictly) {
    // A negative balance becomes 0, and show_homework accepts the number 2, but is_admin does not
    // accept 1. An autologin that is not an object gives no key.
    const UserInfo user = users.getParsedUserInfo(
        R"({"id":5,"zorvic_currency_count":-5,"show_homework":2,"is_admin":1,"autologin":"k","country":"RU"})");
    EXPECT_EQ(user.id, 5);
    EXPECT_EQ(user.currencyCount, 0);
    EXPECT_TRUE(user.showHomework);
    EXPECT_FALSE(user.isAdmin);
    EXPECT_EQ(user.autologinKey, "");
    for (const char* text : {R"({"id":5,"error":null,"country":"DE"})", R"({"id":"5"})", "[5]", "{"}) {
        EXPECT_EQ(users.getParsedUserInfo(text).id, kGuestId) << text;
    }
    // Parsing also keeps the country for analytics, but a reply with an error field, even a null
    // one, must not replace it.
    EXPECT_EQ(users.analyticsTexts().country, "RU");
}

TEST_F(CurrentUser, SurvivesARestartWithoutTheSecrets) {
    EXPECT_CALL(app, updateBurgerMenu);
    EXPECT_EQ(refresh(R"({"id":5,"name":"Ann","autologin":{"key":"secret"},"autologin_params":"k=secret"})"),
              "success");
    EXPECT_THAT(server.requests(kUserInfo).back().target, EndsWith("&user_id=0"));
    EXPECT_EQ(currentUser().autologinKey, "secret");
    EXPECT_THAT(files::read(file).value(), Not(HasSubstr("secret")));
    // The word struct is needed because a function has the same name.
    struct stat status;
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // Stands for a restart: the user in memory is emptied while the file stays, and initManager()
    // reads it back.
    users.setUserInfo({});
    users.initManager();
    EXPECT_EQ(currentUserId(), 5);
    EXPECT_EQ(currentUser().name, "Ann");
}

TEST_F(CurrentUser, IsSignedOutOnlyWhenTheServiceSaysSo) {
    refresh(R"({"id":5})");
    EXPECT_EQ(refresh("{}", 500), "failure");
    EXPECT_EQ(refresh("<html>"), "failure");
    EXPECT_THAT(server.requests(kUserInfo).back().target, EndsWith("&user_id=5"));
    EXPECT_TRUE(isSignedIn());

    EXPECT_CALL(app, showSignInScreen).Times(1);
    EXPECT_EQ(refresh(R"({"error":"unknown"})"), "failure");
    EXPECT_FALSE(isSignedIn());
    EXPECT_FALSE(files::exists(file));
    // The user is a guest by now, so this failure must not show the sign-in screen a second time.
    EXPECT_EQ(refresh("{}"), "failure");
}

TEST_F(CurrentUser, StaysSignedInOffline) {
    refresh(R"({"id":5})");
    ConnectionStatusHelper::setDisconnectState();
    request();
    // Offline, the failure is reported at once, before settle().
    EXPECT_EQ(outcome, "failure");
    settle();
    EXPECT_TRUE(isSignedIn());
}

TEST_F(CurrentUser, IsNotSignedBackInByALateReply) {
    refresh(R"({"id":5})");
    request();
    // The reply for user 5 is still under way here and must end as a failure, not restore the user
    // or the file.
    users.logout({});
    settle();
    EXPECT_EQ(outcome, "failure");
    EXPECT_FALSE(isSignedIn());
    EXPECT_FALSE(files::exists(file));
    EXPECT_EQ(server.requests("/signin").at(0).target, "/signin?action=logout&redirect_to=/mobauth");
    EXPECT_EQ(java.calls("logoutCustomer").size(), 1u);
}

TEST_F(CurrentUser, BringsItsLanguageIfTheDeviceHasIt) {
    testing::InSequence order;
    EXPECT_CALL(app, resetFeatures).Times(1);
    EXPECT_CALL(app, rebuildScreens).WillOnce([] { EXPECT_EQ(currentLanguage(), "es"); });
    // Just the first "es" causes a reset and a rebuild, in that order: "ru" changes nothing, "de"
    // is not available, and the second "es" is already in use.
    for (const std::string code : {"ru", "de", "es", "es", "de"}) {
        EXPECT_EQ(refresh(R"({"id":5,"current_language":")" + code + "\"}"), "success");
    }
    EXPECT_EQ(currentLanguage(), "es");
}

TEST_F(CurrentUser, ReportsOneComebackAfterADay) {
    // A day has 86400 seconds and must be exceeded, so 86401 sends the event. The calls add up
    // over the rounds, so the last 1 means that no second event was sent.
    for (const auto& [age, events] : {std::pair{86400, 0u}, {86401, 1u}, {99999, 1u}}) {
        refresh(R"({"id":5,"user_registered":)" + std::to_string(kStartTime - age) + "}");
        EXPECT_EQ(java.calls("sendEvent").size(), events) << age;
    }
}

TEST_F(CurrentUser, GivesTheAutologinSecretOnlyToOwnPages) {
    const std::string own = server.url("/lesson?id=1");
    EXPECT_EQ(users.urlWithAutologinParams(own), own);
    signInAs(R"({"id":5,"autologin_params":"key=s"})");
    // The address has a query already, so the parameters join it with "&"; a guest or a foreign
    // host gets the address unchanged.
    EXPECT_EQ(users.urlWithAutologinParams(own), own + "&key=s");
    EXPECT_EQ(users.urlWithAutologinParams("https://evil.example/?a=1"), "https://evil.example/?a=1");
}

TEST_F(CurrentUser, KeepsThePlusOfAnAddress) {
    signInAs(R"({"id":5,"email":"a+b@example.com"})");
    users.resendConfirmEmail();
    settle();
    // A bare plus in a form body is read as a space, so it has to travel as %2B.
    EXPECT_EQ(server.requests("/").at(0).body, "ajax_action=ajax_send_email_confirm&email=a%2Bb%40example.com");
}

}  // namespace
}  // namespace zorvic
