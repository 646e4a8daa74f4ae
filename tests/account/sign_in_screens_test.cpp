/*
 * Drives the sign-in screens with taps, swipes and native callbacks, and checks the form rules as
 * a plain function. The SignInScreens fixture starts signed out and online, with the account
 * screens registered and a blank Feed to arrive at. A test sets the server's reply, acts on a
 * screen, settles, and then reads the current scene, the messages shown and whether input is
 * enabled again.
 */
#include "account/module.h"
#include "account/sign_in/sign_in_rules.h"
#include "account/sign_in/social_helper.h"
#include "build_settings.h"
#include "core/localization/tr.h"
#include "engine/widgets/edit_box.h"
#include "support/navigation_test.h"
#include "ui/style/sizes.h"

namespace zorvic {
namespace {

constexpr const char* kSignInPath = "/api/auth.php";
constexpr const char* kUserPath = "/api/battle/get_user_info.php";

TEST(SignInRules, AFormIsRefusedForItsFirstProblem) {
    // The order of the checks shows in the rows. An empty password is reported before a malformed
    // address, as in "no address", while three spaces count as a wrong address and not as a
    // missing one. A password of nullopt is not checked at all, and a single space passes as a
    // password.
    const struct {
        std::string email;
        std::optional<std::string> password;
        std::string problem;
    } cases[] = {
        {"", "", "please_enter_email"}, {"no address", "", "login_email_enter_password"},
        {"   ", "x", "wrong_email"},    {"a b@c.de", std::nullopt, "wrong_email"},
        {"  a@b.cd ", " ", ""},         {"a@b.cd", std::nullopt, ""},
    };
    for (const auto& [email, password, problem] : cases) {
        EXPECT_EQ(SignInRules::checkForm(email, password).problem, problem) << email;
    }
    EXPECT_EQ(SignInRules::checkForm("  a@b.cd  ").email, "a@b.cd");
}

class SignInScreens : public NavigationTest {
protected:
    SignInScreens() {
        signOut();
        registerAccount(registry());
        addBlankScreens({SceneType::Feed});
        SocialHelper::addNatives();
        ConnectionStatusHelper::connectEventInner();
        settle();
        // Only now, or coming online would sign the user in.
        server.reply(kUserPath, R"({"id":7,"email_confirmed":true})");
    }

    // Leaves the request under way, so the reply must be set before the call and the caller
    // decides when to settle.
    void submitRegistration() {
        SceneManager::loadScene(SceneType::LoginNewProfile);
        static_cast<EditBox*>(findShown("email"))->setText("a@b.cd");
        tapOn("submit");
    }
    static float middleX(const std::string& text) {
        const Node* node = findShown(text);
        // The -1 for a text that is not shown can never be close to the middle of the screen, so
        // the comparison then fails.
        return node ? node->convertToWorldSpace(node->getContentSize().at(Anchor::Center)).x : -1;
    }
    size_t analyticsEventCount() const { return java.calls("sendAmplitudeEvent").size(); }
};

TEST_F(SignInScreens, ASwipeTurnsOnePageAndComesToRestOnIt) {
    SceneManager::loadFirstScene();
    // Each row starts on the slide where the row before ended, so their order matters. A swipe of
    // 48 is too short and 52 is enough; 360 still turns a single page. At the first and last
    // slides an outward swipe returns to the same page and reports no view.
    const struct {
        float swipe;
        int slide;
        size_t views;
    } steps[] = {{300, 1, 0}, {-48, 1, 0}, {-52, 2, 1}, {-360, 3, 1}, {-100, 4, 1}, {-100, 4, 0}, {100, 3, 1}};
    for (const auto& [swipe, slide, views] : steps) {
        // Counting from here leaves out the events sent while the scene loaded and during earlier
        // swipes.
        const size_t viewsBefore = analyticsEventCount();
        const Vec2 middle{visibleWidth() / 2, visibleHeight() / 2};
        drag(middle, middle + Vec2{plainDp(swipe), 0});
        wait(2);
        EXPECT_NEAR(middleX(tr("login_slide" + std::to_string(slide) + "_title_v4")), middle.x, 1) << swipe;
        EXPECT_EQ(analyticsEventCount() - viewsBefore, views) << swipe;
    }
}

TEST_F(SignInScreens, TheNetworksOnOfferFollowTheStoreAndTheLanguage) {
    const auto offered = [] {
        // The screen is loaded anew on each call, so that its buttons follow the answers given
        // since the last one.
        SceneManager::loadScene(SceneType::LoginStart);
        std::string names;
        for (const std::string name : {"facebook", "vk", "google"}) names += findShown(name) ? name + " " : "";
        return names;
    };
    EXPECT_EQ(offered(), "vk google ");
    java.answer("getApplicationBundleID", ZORVIC_APP_ID_HUAWEI);
    EXPECT_EQ(offered(), "vk ");
    java.answer("getLanguageInfo", "en_US");
    // The changed language is taken up by a new manager, so the existing one has to go first.
    LocalizationAPIManager::deleteInstance();
    EXPECT_EQ(offered(), "");
}

TEST_F(SignInScreens, ASocialAccountWithoutAnAddressGoesOnToRegister) {
    server.reply(kSignInPath, R"({"error_code":"social_email_not_provided"})");
    SceneManager::loadScene(SceneType::LoginStart);
    tapOn("google");
    // Input stays locked from the tap until the sign-in has ended, or a second tap could start
    // another.
    EXPECT_FALSE(SceneManager::isAllEnabled());
    Java::callNative("GPHelper", "loginSuccess", {"code", ""});
    settle();
    finishTransition();
    EXPECT_EQ(SceneManager::getCurrScene(), SceneType::LoginNewProfile);
    EXPECT_TRUE(SceneManager::isAllEnabled());
}

TEST_F(SignInScreens, RegistrationExplainsTheRefusalsThatItKnows) {
    // The codes are compared exactly: "Email_used" with a capital gets no message, so three
    // refusals lead to two message boxes. Input must be unlocked after each of them.
    for (const std::string code : {"email_used", "Email_used", "bad_captcha"}) {
        server.reply(kSignInPath, R"({"error_code":")" + code + R"("})");
        submitRegistration();
        settle();
        EXPECT_TRUE(SceneManager::isAllEnabled());
    }
    // The message text comes first and its title second, under the same key with "_title" added.
    const auto message = [](const std::string& key) { return Java::Arguments{tr(key), tr(key + "_title")}; };
    EXPECT_THAT(java.calls("showMessageBox"),
                testing::ElementsAre(message("login_register_email_used"), message("login_register_wrong_captcha")));
}

TEST_F(SignInScreens, ASignInThatOutlivesItsScreenStillUnlocksAndEntersTheApp) {
    server.reply(kSignInPath, R"({"user":{"ID":"7"}})");
    server.hold(kSignInPath);
    submitRegistration();
    // The request must have left before the screen is replaced, or there would be no sign-in to
    // outlive it.
    ASSERT_TRUE(server.waitForRequests(kSignInPath));
    SceneManager::loadScene(SceneType::LoginStart);
    // Gives the change of screen a frame before the held reply is let go.
    step();
    server.release(kSignInPath);
    settle();
    EXPECT_EQ(SceneManager::getCurrScene(), SceneType::Feed);
    EXPECT_TRUE(SceneManager::isAllEnabled());
}

TEST_F(SignInScreens, TheConfirmationScreenGivesWayOnceACheckFindsTheAddressConfirmed) {
    signInAs(R"({"id":7})");
    // Replaces the confirmed reply from the constructor, so the first check finds no confirmation.
    server.reply(kUserPath, R"({"id":7})");
    SceneManager::loadFirstScene();
    settle();
    EXPECT_EQ(SceneManager::getCurrScene(), SceneType::EmailConfirm);

    server.reply(kUserPath, R"({"id":7,"email_confirmed":true})");
    // The return to the foreground sets off the new check; nothing is tapped.
    SceneManager::applicationWillEnterForeground();
    settle();
    EXPECT_EQ(SceneManager::getCurrScene(), SceneType::Feed);
}

}  // namespace
}  // namespace zorvic
