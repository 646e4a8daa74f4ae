/*
 * Checks the feed and the lesson list from the JSON reply to the cards on the screen and the
 * addresses they open. Small builders put replies together as raw JSON text, the content manager
 * keeps the last good list, and the screens turn its items into cards named by kind and id. The
 * managers are singletons, so the fixture resets them before each test. Later steps rely on cards
 * that earlier steps left on the screen or in the cache.
 */
#include "features/feed/mailings/mailing_preview.h"
#include "features/feed/module.h"
#include "features/feed/new_content/new_content_manager.h"
#include "support/navigation_test.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"

namespace zorvic {
namespace {

using namespace testing;

constexpr const char* kFeed = "/api/posts/new_posts.php";
constexpr const char* kLessons = "/api/vitamin/vitamin.php";
constexpr const char* kShown = "/api/vitamin/vitamin_showed.php";

std::string lesson(const std::string& id, const std::string& url = {}, int sentAt = 0) {
    // The id and address are pasted in unescaped, so they must not contain quotes or backslashes.
    // The fixed comment count of 2 is the base for the count checked later.
    return R"({"vit_id": ")" + id + R"(", "vit_title": "Lesson )" + id + R"(", "vit_url": ")" + url +
           R"(", "comment_count": 2, "pub_date_timestamp": )" + std::to_string(sentAt) + "}";
}

std::string entry(const std::string& type, const std::string& data) {
    return R"({"type": ")" + type + R"(", "pub_date": "May 1", "data": )" + data + "}";
}

std::string arrayOf(const std::vector<std::string>& elements) {
    std::string text;
    // The separator depends on the text so far being empty, so the first element must not be an
    // empty string. Elements are raw JSON, which lets a test slip in a bare 5.
    for (const std::string& element : elements) text += (text.empty() ? "" : ",") + element;
    return "[" + text + "]";
}

class FeedThreads : public NavigationTest {
protected:
    FeedThreads() {
        // Without this a list cached by an earlier test would show up as "cached" items here.
        NewContentManager::getInstance()->resetManager();
        VitaminsAPIManager::getInstance()->resetManager();
        registerFeed(registry());
    }

    static void open(SceneType type) {
        SceneManager::loadScene(type);
        settle();
        finishTransition();
    }
    static void comeToForeground() {
        topScreen()->applicationWillEnterForeground();
        settle();
        finishTransition();
    }
    static std::vector<std::string> cardNames() {
        std::vector<std::string> names;
        for (const auto& child : topScreen()->getChildren()) {
            // Picks out the scroll list among the screen's direct children and skips the rest.
            // Card names look like "3:1", with the kind before the colon and the id after it.
            const auto* list = dynamic_cast<const DynamicLoadingScrollView*>(&*child);
            if (!list) continue;
            for (const auto& card : list->getAutopositionChildren()) names.push_back(card->getName());
        }
        return names;
    }
    static const Preview::Params& card(const std::string& name) {
        // The card must be on the screen. The cast to a reference throws if the node is not a
        // Preview, and the returned parameters belong to the card, so they should not be kept past
        // its life.
        return dynamic_cast<Preview&>(*findShown(name)).getParams();
    }
};

TEST_F(FeedThreads, TheManagerKeepsItsLastGoodListUntilAReset) {
    const auto load = [&](const std::string& body, int status = 200) {
        server.reply(kFeed, body, status);
        std::string events;
        NewContentManager::getInstance()->requestList(
            [&](const auto& list) { events += " loaded " + std::to_string(list.size()); },
            [&](const auto& list) { events += "cached " + std::to_string(list.size()); }, [&] { events += " failed"; });
        settle();
        return events;
    };
    // Only the first entry counts: "Grammar" has the wrong case, the podcast's data is an array,
    // and 5 is no object. The cached list is reported first, before the request has an outcome.
    EXPECT_EQ(load(arrayOf({entry("grammar", "{}"), entry("Grammar", "{}"), entry("podcast", "[]"), "5"})),
              "cached 0 loaded 1");
    EXPECT_EQ(load(R"({"error": 1})"), "cached 1 failed");
    EXPECT_EQ(load("[]", 500), "cached 1 failed");
    EXPECT_EQ(load(arrayOf({entry("writing", "{}"), entry("vitamin", "{}")})), "cached 1 loaded 2");
    NewContentManager::getInstance()->resetManager();
    // An empty array with a good status is a success with 0 items, unlike the same body with
    // status 500 above.
    EXPECT_EQ(load("[]"), "cached 0 loaded 0");
}

TEST_F(FeedThreads, ItemsAreToldApartByKindAndIdAndNewOnesGoLast) {
    // The podcast card gets id "1" on purpose, the same as a lesson, so only the kind keeps the
    // two apart.
    registry().feedCards.add(ZorvicStructs::NewContentType::Podcast, [](const auto&) {
        return Registry::FeedCard{"1", [](float width) { return Layout::create({width, 10}); }};
    });
    server.reply(kFeed, arrayOf({entry("vitamin", lesson("1")), entry("podcast", "{}"), entry("vitamin", lesson("1")),
                                 entry("vitamin", "{}"), entry("grammar", R"({"id": 3})")}));
    open(SceneType::Feed);
    // The repeated lesson, the lesson without an id and the grammar entry give no card.
    EXPECT_THAT(cardNames(), ElementsAre("3:1", "4:1"));

    server.reply(kFeed, arrayOf({entry("vitamin", lesson("2")), entry("vitamin", lesson("1"))}));
    comeToForeground();
    // Lesson 2 comes first in the reply but goes to the end, and the podcast stays although the
    // new reply no longer has it.
    EXPECT_THAT(cardNames(), ElementsAre("3:1", "4:1", "3:2"));
}

TEST_F(FeedThreads, AFailureShowsOnlyWhileThereAreNoCards) {
    open(SceneType::Feed);
    server.reply(kFeed, arrayOf({entry("vitamin", lesson("1"))}));
    tapOn("retry");
    finishTransition();
    settle();
    EXPECT_FALSE(findShown("retry"));

    server.reply(kFeed, "", 500);
    // The reopened screen fills itself from the manager's cached list, so the failed request
    // leaves the card in place and shows no retry button.
    open(SceneType::Feed);
    EXPECT_FALSE(findShown("retry"));
    EXPECT_THAT(cardNames(), ElementsAre("3:1"));
}

TEST_F(FeedThreads, ALessonOfTheFeedGetsItsMarkAndItsNewComments) {
    addBlankScreens({SceneType::Comments});
    server.reply(kFeed, arrayOf({entry("vitamin", lesson("1", server.url("/1"))), entry("vitamin", lesson("2"))}));
    open(SceneType::Feed);
    tapOn("Lesson 1");
    comeToForeground();
    EXPECT_EQ(card("3:1").user_progress, 100);

    // The button is looked up inside card 3:2, since the other lesson has one too.
    tap(findShown("comments", findShown("3:2")));
    finishTransition();
    ASSERT_EQ(topScreen()->getSceneType(), SceneType::Comments);
    (*registry().commentCounters.find(CommentType::Mailing))("2", kWholeItem, 1);
    pressBackKey();
    finishTransition();
    // The served count of 2 plus the reported change of 1. Returning must not wipe the mark that
    // the first lesson got earlier.
    EXPECT_EQ(card("3:2").comments_count, 3);
    EXPECT_EQ(card("3:1").user_progress, 100);
}

TEST_F(FeedThreads, OnlyTheServicesOwnSiteLearnsWhoOpensALesson) {
    UserInfo user = currentUser();
    user.autologinParams = "key=secret";
    ZorvicEnglishAPIManager::getInstance()->setUserInfo(user);
    const std::string foreign = "https://example.org/lesson?a=1";
    // The timestamps 1, 3 and 2 do not follow the reply order, so the names below show that the
    // newest lesson comes first.
    server.reply(kLessons, arrayOf({lesson("none", "", 1), lesson("a&b", server.url("/own?a=1"), 3),
                                    lesson("foreign", foreign, 2)}));
    open(SceneType::Mailings);
    ASSERT_THAT(cardNames(), ElementsAre("a&b", "foreign", "none"));
    for (const std::string& name : cardNames()) {
        card(name).open_callback();
        settle();
    }

    std::vector<std::string> opened;
    for (const auto& arguments : java.calls("openURL")) opened.push_back(std::get<std::string>(arguments.at(0)));
    // The service's own address gets the user id and autologin parameters, joined with "&" because
    // it already has a query. The foreign address is opened unchanged, and the lesson without one
    // opens nothing.
    EXPECT_THAT(opened, ElementsAre(server.url("/own?a=1&user_id=7&key=secret"), foreign));
    // Only the two lessons that were opened are reported as shown, and the "&" in an id is encoded
    // so that it stays one parameter.
    EXPECT_THAT(server.requests(kShown), ElementsAre(Field(&LoopbackServer::Request::target, EndsWith("?vit_id=a%26b")),
                                                     Field(&LoopbackServer::Request::target, EndsWith("=foreign"))));
    EXPECT_EQ(server.requests(kLessons).at(0).target, std::string(kLessons) + "?full");
}

}  // namespace
}  // namespace zorvic
