/*
 * Checks the screen stack: pushes, pops, replacements and loads, also when one interrupts another,
 * and the routes that choose a screen from user data or a link. The fixture starts each test with
 * the catalogue as the only screen. The stack changes as soon as a call is made, while the slide
 * runs on afterwards, so some checks follow a call directly and others wait for the transition.
 * expectAtRest describes the state that every finished transition must reach.
 */
#include "core/platform/open_app_helper.h"
#include "support/navigation_test.h"

namespace zorvic {
namespace {

using namespace SceneManager;
using enum SceneType;
using testing::ElementsAre;

class BrokenScreen : public BlankScreen {
public:
    // A false result makes the creation of the screen fail.
    bool initAdditionalParams() { return false; }
};

class ScreenWithArguments : public BlankScreen {
public:
    // The parameter types decide how the loosely typed arguments of loadScene are converted.
    bool initAdditionalParams(const std::string& id, int index, SceneType kind, bool flag) {
        received = {id, index, kind, flag};
        return true;
    }
    std::tuple<std::string, int, SceneType, bool> received;
};

class ScreenStackTest : public NavigationTest {
protected:
    ScreenStackTest() {
        addBlankScreens({Feed, VideoCatalogue, VideoWatch, VideoWork, VideoFinish});
        loadScene(VideoCatalogue);
    }

    // Lists the types from the bottom of the stack to the top.
    static std::vector<SceneType> stack() {
        std::vector<SceneType> types;
        for (const auto* screen : getScreensAndSheets()) types.push_back(screen->getSceneType());
        return types;
    }
    static void pushAndWait(SceneType type) {
        pushScene(type);
        finishTransition();
    }
    // Only the top screen shows, in its place, and it takes touches.
    static void expectAtRest() {
        int shown = 0;
        for (const Node* child : getMainFrame()->getChildren()) {
            // The cast skips children of the main frame that are not screens.
            shown += dynamic_cast<const ZorvicEnglishBaseScene*>(child) && child->isVisible();
        }
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(topScreen()->isShown() && topScreen()->isRunning());
        EXPECT_EQ(topScreen()->getPositionX(), 0);
        EXPECT_TRUE(isAllEnabled());
    }
};

TEST_F(ScreenStackTest, APushLocksTouchesAndThenTheBackKeyAndAPopReturns) {
    const Weak<Node> first = topScreen();
    const size_t unlocks = java.calls("unlockBackKey").size();
    pushScene(VideoWatch);
    const Weak<Node> second = topScreen();
    // At 0.7 s the slide still blocks touches, so the tap is lost. By 1.15 s touches work again,
    // but the back key is released only between then and 1.3 s.
    wait(0.7f);
    tapOn("back");
    EXPECT_EQ(getCurrScene(), VideoWatch);
    wait(0.45f);
    expectAtRest();
    // The covered screen is parked one screen width, 720, to the left and stopped, but stays alive
    // for the way back.
    EXPECT_EQ(first->getPositionX(), -720);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(java.calls("unlockBackKey").size(), unlocks);
    wait(0.15f);
    EXPECT_EQ(java.calls("unlockBackKey").size(), unlocks + 1);

    pressBackKey();
    finishTransition();
    expectAtRest();
    EXPECT_EQ(topScreen(), first);
    EXPECT_FALSE(second);

    // With one screen left, the back key leaves the app and the screen stays on the stack.
    pressBackKey();
    EXPECT_EQ(java.calls("showHomescreen").size(), 1u);
    EXPECT_EQ(topScreen(), first);
}

TEST_F(ScreenStackTest, NavigationDuringASlideEndsAtRest) {
    const std::function<void()> push = [] { pushScene(VideoFinish); }, pop = [] { popScene(); },
                                replace = [] { replacePushedScene(VideoFinish); }, load = [] { loadScene(Feed); };
    const std::tuple<std::function<void()>, std::function<void()>, int> cases[] = {
        {push, pop, 3}, {push, push, 5},   {push, replace, 4}, {push, load, 1},    {pop, pop, 2},      {pop, push, 3},
        {pop, load, 1}, {pop, replace, 2}, {replace, pop, 2},  {replace, push, 4}, {replace, load, 1},
    };
    for (const auto& [first, second, depth] : cases) {
        loadScene(VideoCatalogue);
        pushAndWait(VideoWatch);
        pushAndWait(VideoWork);
        first();
        // Short enough for the second call to arrive in the middle of the first slide.
        wait(0.1f);
        second();
        finishTransition();
        EXPECT_EQ(getScenesStackSize(), depth);
        expectAtRest();
    }
}

TEST_F(ScreenStackTest, PopKeepsTheCountAndTheOnlyScreenGivesWayToTheFeed) {
    for (const SceneType type : {VideoWatch, VideoWork, VideoFinish}) pushAndWait(type);
    popScene(0);
    finishTransition();
    EXPECT_THAT(stack(), ElementsAre(VideoCatalogue, VideoWatch, VideoWork));
    // popScene(0) took one screen off; popScene(1) goes from three screens to one in a single
    // step.
    popScene(1);
    finishTransition();
    EXPECT_THAT(stack(), ElementsAre(VideoCatalogue));
    expectAtRest();
    // There is nothing below to return to, so the feed is loaded, without a slide to wait for.
    popScene();
    EXPECT_THAT(stack(), ElementsAre(Feed));
}

TEST_F(ScreenStackTest, AMissingOrBrokenScreenChangesNothing) {
    registry().addScreen<BrokenScreen>(Comments);
    pushAndWait(VideoWatch);
    // The first two types have no registered screen, and the third has one whose initialisation
    // fails. All must leave the stack as it was, with no sheet half open.
    for (const SceneType type : {SceneType{29}, Dictionary, Comments}) {
        loadScene(type);
        pushScene(type);
        replacePushedScene(type);
        showSceneFromBottom(type);
        step();
        EXPECT_THAT(stack(), ElementsAre(VideoCatalogue, VideoWatch));
        EXPECT_FALSE(topScreen<BlankScreen>()->isCovered());
        expectAtRest();
    }
}

TEST_F(ScreenStackTest, ARebuildDuringAPopLeavesAnEmptyStackThatWorks) {
    pushAndWait(VideoWatch);
    popScene();
    // Rebuilds the base scene while the popped screen is still sliding out. The calls that follow
    // must cope with an empty stack.
    initBaseScene();
    popScene();
    replacePushedScene(Feed);
    updateOrientation();
    EXPECT_EQ(getCurrScene(), None);
    // The first screen on an empty stack has nothing to slide over, so it is at rest immediately.
    pushScene(Feed);
    expectAtRest();
    pushAndWait(VideoWatch);
    popScene();
    EXPECT_THAT(stack(), ElementsAre(Feed));
}

TEST_F(ScreenStackTest, ArgumentsArriveInOrderAndMissingOnesAreDefaults) {
    registry().addScreen<ScreenWithArguments>(Comments);
    loadScene(Comments, {"1007", 3, Feed, true});
    EXPECT_EQ(topScreen<ScreenWithArguments>()->received, std::tuple("1007", 3, Feed, true));
    // The number 5 does not fit the string parameter, which becomes empty, and the remaining
    // parameters get their defaults.
    loadScene(Comments, {5});
    EXPECT_EQ(topScreen<ScreenWithArguments>()->received, std::tuple("", 0, None, false));
}

TEST_F(ScreenStackTest, APushSilencesOnlyMarkedPlayersAndALoadAll) {
    const AudioPlayer music = AudioPlayer::create(topScreen());
    const AudioPlayer word = AudioPlayer::createExclusive(topScreen());
    pushScene(VideoWatch);
    EXPECT_TRUE(music);
    // A push ends the exclusive player although its screen lives on; the plain one plays until a
    // load.
    EXPECT_FALSE(word);
    loadScene(Feed);
    EXPECT_FALSE(music);
}

TEST_F(ScreenStackTest, ALateReplyActsOnlyWhileItsScreenIsOnTop) {
    int calls = 0;
    // Each reply adds a different power of ten, so the sum shows which got through. Only 10
    // counts: it comes right after the pop, when the screen is on top again even though the slide
    // has not finished.
    const auto reply = whileOnTop(topScreen<BlankScreen>()->topPanel, [&calls](int count) { calls += count; });
    pushAndWait(VideoWatch);
    reply(1);
    popScene();
    reply(10);
    loadScene(Feed);
    reply(100);
    step();
    reply(1000);
    EXPECT_EQ(calls, 10);
}

TEST_F(ScreenStackTest, TheFirstScreenFollowsTheUser) {
    const auto firstFor = [](const char* user) {
        signInAs(user);
        loadFirstScene();
        return getCurrScene();
    };
    addBlankScreens({LoginSlides, EmailConfirm});
    // A user without an id counts as signed out, whatever the plan says.
    EXPECT_EQ(firstFor(R"({"plan_active": true})"), LoginSlides);
    EXPECT_EQ(firstFor(R"({"id": 7})"), EmailConfirm);
    // No plan screen is registered yet, so the user lands on the feed. The same user gets Plan
    // once that exists.
    EXPECT_EQ(firstFor(R"({"id": 7, "email_confirmed": true, "plan_active": true})"), Feed);
    addBlankScreens({Plan, PlanQuestionnaire});
    EXPECT_EQ(firstFor(R"({"id": 7, "email_confirmed": true, "plan_active": true})"), Plan);
    EXPECT_EQ(firstFor(R"({"id": 7, "email_confirmed": true})"), PlanQuestionnaire);
}

TEST_F(ScreenStackTest, LinksReachTheirRoutes) {
    std::string item;
    registry().addLink("feed", Feed);
    // The second argument is the screen for links without a usable id; the function handles those
    // with one.
    registry().addLink("vp", VideoCatalogue, [&item](const std::string& id) {
        item = id;
        loadScene(VideoWatch);
    });
    const auto follow = [](const std::string& link) {
        OpenAppHelper::setQVOpenParameters(link);
        return loadSceneFromOpenURL();
    };
    const std::string app = server.url() + "/open_main_app";
    const std::tuple<std::string, LinkResult, SceneType, std::string> cases[] = {
        {"type=vp&id=1234", LinkResult::Opened, VideoWatch, "1234"},
        {"post_id=-12&type=vp&type=feed&id=3", LinkResult::Opened, VideoWatch, "-12"},
        {"type=vp&id=-1", LinkResult::Opened, VideoCatalogue, ""},
        {"type=vp", LinkResult::Opened, VideoCatalogue, ""},
        {"type=feed&id=../x", LinkResult::Opened, Feed, ""},
        {app + "?type=vp&id=9", LinkResult::Opened, VideoWatch, "9"},
        {"https://ads.test/x?af_dp=" + percentEncode(app + "?type=vp&id=9") + "&c=1", LinkResult::Opened, VideoWatch,
         "9"},
        {"type=vp&id=..%2Fsettings", LinkResult::Handled, VideoFinish, ""},
        {"type=reactivate_push", LinkResult::Handled, VideoFinish, ""},
        {app, LinkResult::Handled, VideoFinish, ""},
        {app + "?", LinkResult::NotHandled, VideoFinish, ""},
        {"type=VP&id=1", LinkResult::NotHandled, VideoFinish, ""},
    };
    for (const auto& [link, result, screen, id] : cases) {
        item.clear();
        // Loads a screen that no route leads to, so finding it still on top shows that the link
        // navigated nowhere.
        loadScene(VideoFinish);
        EXPECT_EQ(follow(link), result) << link;
        EXPECT_EQ(getCurrScene(), screen) << link;
        EXPECT_EQ(item, id) << link;
    }
    EXPECT_EQ(java.calls("openNotificationSystemSettings").size(), 1u);

    signOut();
    // Signed out, the link is taken but opens nothing.
    EXPECT_EQ(follow("type=feed"), LinkResult::Handled);
    EXPECT_EQ(getCurrScene(), VideoFinish);
}

}  // namespace
}  // namespace zorvic
