/*
 * Opens the video screens through the module's own registration and checks how the feed card,
 * links, recommendations and the finish screen lead from one to another. The tests share a single
 * manager, whose current preview and exercise carry the choice from screen to screen, so the
 * fixture resets it and sets a known lesson first. The watch, practice and phrase list scenes are
 * blank here: only the arrival, the stack size and the state left in the manager are checked.
 */
#include "core/localization/tr.h"
#include "features/video_exercises/catalogue/viriruvuruz_preview.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "features/video_exercises/module.h"
#include "support/navigation_test.h"

namespace zorvic {
namespace {

using namespace testing;

constexpr const char* kSimilar = "/api/viriruvuruz/get_similar.php";

class VideoScreensThreads : public NavigationTest {
protected:
    VideoScreensThreads() {
        manager.resetManager();
        manager.initManager();
        manager.currentPreview = {.syncInfo = {.id = "5"}, .title = "Tea"};
        manager.currentExercise = {};
        registerVideoExercises(registry());
        addBlankScreens({SceneType::Feed, SceneType::VideoWatch, SceneType::VideoWork, SceneType::VideoPhrases});
        SceneManager::loadScene(SceneType::Feed);
    }

    // The scene asks for its data on opening, so the replies are let in after the transition, and
    // the extra steps give it time to show them.
    static void push(SceneType type) {
        SceneManager::pushScene(type);
        finishTransition();
        settle();
        step(5);
    }
    static Preview* showFeedCard(const std::string& record, const std::string& date) {
        // The card is made by the reader the module registered for video, so the module has to be
        // registered before this is called.
        const auto read = *registry().feedCards.find(ZorvicStructs::NewContentType::Video);
        auto* card = static_cast<Preview*>(read({.pubDate = date, .data = record}).create(600));
        topScreen()->addChild(card);
        step();
        return card;
    }

    VirirUvuruzsAPIManager& manager = videoExercises();
};

TEST_F(VideoScreensThreads, AFeedCardShowsItsDateAndTheProgressMadeSinceItWasOpened) {
    Preview* card = showFeedCard(R"({"post_id":"9","title":"Snow","user_progress":0})", "вчера");
    EXPECT_TRUE(findShown("ВЧЕРА"));
    tapOn("Snow");
    finishTransition();
    ASSERT_EQ(SceneManager::getCurrScene(), SceneType::VideoWatch);

    manager.currentExercise.id = 9;
    manager.currentExercise.phrases.resize(3);
    // No reply is prepared for this report. The card still has to show 33, one of three phrases,
    // as soon as the feed is back.
    manager.sendUserProgress(7, "9", 0, 0);
    SceneManager::popScene();
    finishTransition();
    EXPECT_EQ(card->getParams().user_progress, 33);

    tapOn("Snow");
    finishTransition();
    // The lesson now has progress, so a second tap stays on the feed and shows a notice instead of
    // opening it.
    EXPECT_EQ(SceneManager::getCurrScene(), SceneType::Feed);
    EXPECT_TRUE(findShown(tr("vp_already_started")));
    settle();
}

TEST_F(VideoScreensThreads, TheSaveControlPromisesNothingThatWasNotQueued) {
    server.reply("/api/viriruvuruz/get_info.php", R"({"id":9,"video_url":""})");
    server.hold("/api/viriruvuruz/get_info.php");
    Preview* card = showFeedCard(R"({"post_id":"9"})", "");
    tapOn("save");
    // While the exercise record is held back, the card shows a download at 0. The record then
    // turns out to have no video address, so the card must return to its state before the tap.
    EXPECT_EQ(card->getParams().download_progress, 0);
    server.release("/api/viriruvuruz/get_info.php");
    settle();
    EXPECT_EQ(card->getParams().download_progress, Preview::kNotDownloaded);

    // The first card is taken away so that a save control found below could only belong to the
    // second.
    card->removeFromParent();
    TimeManager::getInstance()->isReviewVersion = true;
    showFeedCard(R"({"post_id":"9"})", "");
    EXPECT_FALSE(findShown("save"));
}

TEST_F(VideoScreensThreads, ALinkOpensTheCachedPreviewOrJustTheId) {
    CacheManager::saveData(std::string(R"({"post_id":"9","title":"Snow"})"),
                           CacheManager::getDataPath(DataType::VideoPreview, "9"));
    // The cached id comes first on purpose: the unknown id after it must clear the title "Snow"
    // and not inherit it.
    for (const auto& [id, title] : {std::pair{"9", "Snow"}, {"10", ""}}) {
        registry().links.find("vp")->route(id);
        EXPECT_EQ(SceneManager::getCurrScene(), SceneType::VideoWatch);
        EXPECT_EQ(manager.currentPreview.syncInfo.id, id);
        EXPECT_EQ(manager.currentPreview.title, title);
    }
}

TEST_F(VideoScreensThreads, ARecommendationTakesThePlaceOfItsScreen) {
    // Recommendations are asked for only once a connection is reported. The finish screen test
    // below leaves this out and expects no such request.
    ConnectionStatusHelper::connectEventInner();
    server.reply(kSimilar, R"([{"post_id":"9","title":"Snow","user_progress":50}])");
    for (const SceneType page : {SceneType::VideoFinish, SceneType::VideoDescription}) {
        // The previous pass left 9 as the current lesson, so 5 is set again before the next page
        // asks for similar ones.
        manager.currentPreview.syncInfo.id = "5";
        SceneManager::loadScene(SceneType::Feed);
        push(page);
        EXPECT_THAT(server.requests(kSimilar).back().target, EndsWith("&id=5"));
        tapOn("Snow");
        finishTransition();
        EXPECT_EQ(SceneManager::getCurrScene(), SceneType::VideoWatch);
        // Two scenes, the feed and the watch screen, show that the recommendation replaced the
        // page and was not put on top of it.
        EXPECT_EQ(SceneManager::getScenesStackSize(), 2);
        EXPECT_EQ(manager.currentPreview.syncInfo.id, "9");
    }
}

TEST_F(VideoScreensThreads, TheFinishScreenListsEveryPhraseAndRepeatsInItsOwnPlace) {
    // This stands for a limit left behind by practice. The list opened from the finish screen has
    // to lift it to kAllPhrases.
    manager.phrasesListCount = 2;
    push(SceneType::VideoFinish);
    EXPECT_THAT(server.requests(kSimilar), IsEmpty());
    tapOn("Tea");
    tapOn(tr("show_phrases"));
    finishTransition();
    EXPECT_EQ(SceneManager::getCurrScene(), SceneType::VideoPhrases);
    EXPECT_EQ(manager.phrasesListCount, VirirUvuruzsAPIManager::kAllPhrases);

    SceneManager::popScene();
    finishTransition();
    tapOn(tr("grammar_repeat"));
    finishTransition();
    EXPECT_EQ(SceneManager::getCurrScene(), SceneType::VideoWork);
    // Practice takes the place of the finish screen, so going back from it leads to the feed.
    EXPECT_EQ(SceneManager::getScenesStackSize(), 2);
}

}  // namespace
}  // namespace zorvic
