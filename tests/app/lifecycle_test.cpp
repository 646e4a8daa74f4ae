/*
 * Takes the application through start, background and return, and counts what it asks of the
 * server and of the Java side. The fixture reports a connection by default, and launch() starts
 * the application and settles its requests, so the tests can compare totals after each stage.
 */
#include "app/app.h"
#include "base/files.h"
#include "engine/scene/stage.h"
#include "engine/storage/paths.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using testing::IsEmpty;

constexpr const char* kUserInfo = "/api/battle/get_user_info.php";
constexpr const char* kTracking = "/api2/user/track";
constexpr const char* kRepeatedRequests[] = {"/api/server.php", "/api/apps/config.php", "/api/i18n/lang_list.php"};

class Lifecycle : public CoreTest {
protected:
    // Any text here has to be non-empty to count as a connection; the test without network answers
    // with an empty one.
    Lifecycle() { java.answer("checkConnection", "{}"); }

    void launch() {
        ASSERT_TRUE(application->applicationDidFinishLaunching());
        settle();
    }

    std::unique_ptr<Application> application = App::create();
};

TEST_F(Lifecycle, AFirstStartAsksTheServiceAsAGuest) {
    // A file left from earlier use; the start must remove the whole folder.
    files::write(Paths::writable() + "testsCache/film.mp4", "old");
    launch();
    for (const char* path : kRepeatedRequests) EXPECT_EQ(server.requests(path).size(), 1u) << path;
    EXPECT_EQ(server.requests(kTracking).size(), 1u);
    EXPECT_THAT(server.requests(kUserInfo).at(0).target, testing::EndsWith("&user_id=0"));
    EXPECT_THAT(java.calls("flushCookies"), IsEmpty());
    EXPECT_FALSE(files::isDirectory(Paths::writable() + "testsCache"));
}

TEST_F(Lifecycle, AReturnRepeatsTheRequestsButNotTheIdentification) {
    server.reply(kUserInfo, R"({"id":5})");
    signIn(5);
    launch();
    application->applicationDidEnterBackground();
    EXPECT_FALSE(Stage::isFrameLoopRunning());
    application->applicationWillEnterForeground();
    EXPECT_TRUE(Stage::isFrameLoopRunning());
    settle();

    // One request from the start and one from the return make two, while identification and
    // tracking below stay at one.
    for (const char* path : kRepeatedRequests) EXPECT_EQ(server.requests(path).size(), 2u) << path;
    EXPECT_EQ(java.calls("flushCookies").size(), 2u);
    EXPECT_EQ(java.calls("identifyExponeaCustomer").size(), 1u);
    EXPECT_EQ(server.requests(kTracking).size(), 1u);
}

TEST_F(Lifecycle, AStartWithoutNetworkKeepsTheLearner) {
    java.answer("checkConnection", "");
    signIn(5);
    launch();
    // The user information could not be asked for, and that must not be taken as a reason to sign
    // out.
    EXPECT_TRUE(isSignedIn());
    EXPECT_THAT(server.requests(kUserInfo), IsEmpty());
    EXPECT_THAT(java.calls("identifyExponeaCustomer"), IsEmpty());
}

TEST_F(Lifecycle, TheStartIsCompletedWhenTheLanguageChangesUnderIt) {
    signIn(5);
    server.reply(kUserInfo, R"({"id":5})");
    // Not launch(), which would settle: the language has to change while the start is still
    // waiting for its replies.
    ASSERT_TRUE(application->applicationDidFinishLaunching());
    LocalizationAPIManager::getInstance()->setSelectedLanguage("es");
    settle();
    EXPECT_EQ(java.calls("identifyExponeaCustomer").size(), 1u);
}

}  // namespace
}  // namespace zorvic
