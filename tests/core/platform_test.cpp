/*
 * Checks how the core layer asks the platform for things and reacts to what comes back. In these
 * tests java supplies the answers to calls into Java and records those calls, server holds the
 * replies of the service, and app takes the calls meant for features. A test puts the answers in
 * place, starts an action, lets pending work finish with settle() where needed, and then looks at
 * the results.
 */
#include <thread>

#include "core/connection/connection_status_helper.h"
#include "core/connection/disconnect_helper.h"
#include "core/media/audio_player.h"
#include "core/platform/back_key_android_helper.h"
#include "core/platform/java_classes.h"
#include "core/platform/native_alert.h"
#include "core/platform/natives.h"
#include "core/platform/open_app_helper.h"
#include "core/screen/screen_scale.h"
#include "core/screen/toasty_helper.h"
#include "core/text/colors.h"
#include "core/text/words.h"
#include "engine/actions/ui_thread.h"
#include "engine/scene/stage.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using testing::ElementsAre;

constexpr int kNegativeButton = -2;
constexpr const char* kUserInfoPath = "/api/battle/get_user_info.php";

using Platform = CoreTest;
using NativeThreads = CoreTest;

TEST_F(Platform, ScaleAndAspectFollowTheShorterSide) {
    // Swapping 720 and 1280 changes nothing, so the shorter side sets the scale: 1000 / 720 *
    // 0.9374962 gives 1.3020781. A tablet scales less, as 1536 would give about 2 on a phone. The
    // last number is a class of the side ratio: 1.78 gives 4, 1.33 gives 0 and 1.56 gives 1.
    const std::tuple<Size, bool, float, int> screens[] = {{{720, 1280}, false, 0.9374962F, 4},
                                                          {{1280, 720}, false, 0.9374962F, 4},
                                                          {{1536, 2048}, true, 1.2083285F, 0},
                                                          {{1000, 1560}, false, 1.3020781F, 1}};
    for (const auto& [size, tablet, scale, aspect] : screens) {
        Stage::setVisibleSize(size);
        java.answer("isTablet", tablet);
        EXPECT_FLOAT_EQ(ScreenScale::getScaleKofWidth(), scale);
        EXPECT_EQ(ScreenAspectRatioHelper::getScreenAspectRatio(), aspect);
    }
}

TEST_F(Platform, EachAlertAnswersItsOwnCallbackOnce) {
    std::vector<std::pair<int, NativeAlert::ButtonType>> answers;
    for (const int tag : {1, 2}) {
        // Java's answer is the id by which the alert is dismissed later.
        java.answer("showNativeAlert", std::to_string(tag));
        NativeAlert::showWithCallback("", "", "no", "yes", "", tag, [&](int own, NativeAlert::ButtonType button) {
            answers.emplace_back(own, button);
        });
    }
    NativeAlert::alertDidDismiss("2", -3);
    // The callback of alert 2 is used up by now, so this second dismissal adds no answer.
    NativeAlert::alertDidDismiss("2", -1);
    NativeAlert::alertDidDismiss("1", -1);
    EXPECT_THAT(answers, ElementsAre(std::pair(2, NativeAlert::ButtonType::Other),
                                     std::pair(1, NativeAlert::ButtonType::Return)));
}

TEST_F(Platform, TheBackKeyGoesToTheLastLivingPopupAndThenToTheScreen) {
    using namespace BackKeyAndroidHelper;
    std::string pressed;
    const auto open = [&](Node* popup, const std::string& name) {
        addBackKeyPopupCallback(popup, [&pressed, popup, name] {
            removeBackKeyPopupCallback(popup);
            pressed += name;
        });
    };
    setCurrentBackKeyCallback(scene(), [&] { pressed += "screen"; });
    Node* first = show(Node::create());
    open(first, "first ");
    open(show(Node::create()), "second ");
    // Registering the same popup again changes neither its callback nor its place: "again " is
    // missing from the result, and the first popup still comes after the second.
    open(first, "again ");
    // This node is not in the scene, so it is gone after step() and its callback must not run.
    open(Node::create(), "freed ");
    step();
    for (int press = 0; press < 3; ++press) executeCallback();
    reset();
    executeCallback();
    EXPECT_EQ(pressed, "second first screen");
}

TEST_F(Platform, OnlyAProbeAnswerInJsonRefreshesTheUserAndUploads) {
    signIn(15);
    server.reply(kUserInfoPath, R"({"id": 15})");
    // The probe runs twice, but the second answer is a web page instead of JSON and must not start
    // another upload.
    EXPECT_CALL(app, uploadOfflineRecords()).Times(1);
    java.answer("checkConnection", "[]");
    ConnectionStatusHelper::checkConnectionSync();
    settle();
    EXPECT_TRUE(ConnectionStatusHelper::isInternetConnected());

    java.answer("checkConnection", "<html>Log in to the hotel's network</html>");
    ConnectionStatusHelper::checkConnectionSync();
    EXPECT_FALSE(ConnectionStatusHelper::isInternetConnected());
    EXPECT_FALSE(ConnectionStatusHelper::isInternetConnected());
    settle();
    EXPECT_EQ(server.requests("/api/server.php").size(), 1U);
}

TEST_F(Platform, TheOfflineAlertComesBackUntilTheServiceAnswers) {
    int retries = 0;
    java.answer("showNativeAlert", "always the same id");
    ConnectionStatusHelper::setDisconnectState();
    EXPECT_FALSE(DisconnectHelper::showDisconnectMessageIfNeeded([&] { ++retries; }));
    settle();
    server.reply("/api/server.php", R"({"timestamp": 1})");
    NativeAlert::alertDidDismiss("always the same id", kNegativeButton);
    // The first press comes before the service has answered, so it leads to a second alert instead
    // of a retry. The reply arrives in settle(), and the next press runs the retry once.
    EXPECT_EQ(retries, 0);
    settle();
    NativeAlert::alertDidDismiss("always the same id", kNegativeButton);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(java.calls("showNativeAlert").size(), 2U);
}

TEST_F(Platform, DatesAndCountsSpeakTheInterfaceLanguage) {
    using namespace ZorvicStringUtils;
    EXPECT_EQ(getFullDate("2021-01-05 12:00:00", "%Y-%m-%d %H:%M:%S"), "5 января 2021");
    EXPECT_EQ(getFullDate("soon", "%Y") + getMonthName(12), "");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds: both shown parts carry the sign, and the
    // seconds are dropped.
    EXPECT_THAT(getTime(-3725), testing::MatchesRegex("-1 [^ ]+ -2 [^ ]+"));
    EXPECT_EQ(getStringForPlural(22, {"слово", "слова", "слов"}), "слова");
    // Each pair is read up to its first character that is not hexadecimal: 0A gives 10, 1z gives 1
    // and zz gives 0.
    EXPECT_EQ(color3BToHexColor(hexColorToColor3B("0A1zzz")), "0a0100");
    EXPECT_EQ(hexColorToColor3B("#ff8000"), Color::White);
}

TEST_F(Platform, TheGreetingSlidesInAndLeavesForAdministratorsOnly) {
    ON_CALL(app, showPopup).WillByDefault(show<Node>);
    signIn(15);
    ToastyHelper::show();
    EXPECT_TRUE(scene()->getChildren().empty());

    signInAs(R"({"email_confirmed": true, "id": 15, "is_admin": true})");
    ToastyHelper::show();
    ASSERT_EQ(scene()->getChildren().size(), 1U);
    EXPECT_EQ(AudioPlayer::players().size(), 1U);
    wait(1);
    EXPECT_EQ(scene()->getChildren().front()->getPosition(), Vec2(720, 0));
    wait(2.1f);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(NativeThreads, WorkFromAnotherThreadIsDoneOnTheUiThreadInOrder) {
    registerCoreNatives();
    std::vector<std::string> done;
    // Checks thread and order in one list, since work on another thread leaves a different text.
    const auto note = [&](const std::string& what) { done.push_back(isUiThread() ? what : "on the wrong thread"); };
    BackKeyAndroidHelper::setCurrentBackKeyCallback(scene(), [&] { note("back"); });
    const AudioPlayer player = AudioPlayer::createExclusive(nullptr);
    player.setPlayEventCallback([&](AudioPlayer::PlayEvent) { note("end"); });
    EXPECT_CALL(app, updateOrientation()).WillOnce([&] { note("turned"); });
    EXPECT_CALL(app, openStoredLink()).WillRepeatedly([&] {
        note(OpenAppHelper::getQVOpenParameters());
        // The result tells whether the link was handled by the app; the second link is not, so it
        // goes on to openURL.
        return done.back() == "own";
    });

    // The test's own thread waits in join(), so work queued for it can run only later, in
    // settle().
    std::thread([&] {
        EXPECT_TRUE(Java::callNative(Java::kActivity, "backKeyPressed"));
        EXPECT_TRUE(Java::callNative(Java::kAudioPlayer, "endPlayEvent", {player.id()}));
        EXPECT_TRUE(Java::callNative(Java::kActivity, "updateOrientation", {1280, 720}));
        for (const char* link : {"own", "https://example.com/"})
            Java::callNative(Java::kActivity, "pushReceivedNative", {link});
    }).join();
    settle();

    EXPECT_THAT(done, ElementsAre("back", "end", "turned", "own", "https://example.com/"));
    EXPECT_EQ(Stage::visibleSize().width, 1280);
    EXPECT_THAT(java.calls("openURL"), ElementsAre(Java::Arguments{"https://example.com/"}));
    EXPECT_EQ(OpenAppHelper::getQVOpenParameters(), "");
}

}  // namespace
}  // namespace zorvic
