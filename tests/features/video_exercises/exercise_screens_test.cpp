/*
 * Drives the real watch and practice screens with taps, waits and the back key, against a scripted
 * Java player. The fixture keeps the player's position in positionMs: a seek writes it and the
 * playback query reads it, so a test can both move the player and see where the screen sent it. A
 * lesson is opened by caching its JSON and setting the current preview before the scene is pushed.
 * Time passes only through the waits and transitions, which makes the limits in seconds exact
 * enough to check from both sides.
 */
#include "account/plan/personal_plan_api_manager.h"
#include "base/format.h"
#include "core/localization/tr.h"
#include "core/media/video_time_helper.h"
#include "engine/render/sprite.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "features/video_exercises/practice/virir_uvuruz_work_scene.h"
#include "features/video_exercises/watch/virir_uvuruz_show_scene.h"
#include "support/navigation_test.h"

namespace zorvic {
namespace {

constexpr float kTick = 0.1f;

// Every phrase is two pieces, "go" and one of its own, and lasts from 10 i + 1 to 10 i + 4 seconds.
std::string exerciseJson(int id, const std::vector<std::string>& endings, const std::string& videoUrl) {
    std::string phrases;
    for (int index = 0; index < std::ssize(endings); ++index) {
        const char* word = endings[index].c_str();
        phrases += formatText(R"(%s{"text_en": "go %s", "start": %d, "finish": %d,)"
                              R"( "zorvics": [{"value": "go"}, {"value": "%s"}]})",
                              index > 0 ? "," : "", word, 10 * index + 1, 10 * index + 4, word);
    }
    return formatText(R"({"id": %d, "video_url": "%s", "subtitles": [%s]})", id, videoUrl.c_str(), phrases.c_str());
}

class ExerciseScreensTest : public NavigationTest {
protected:
    // The catalogue is loaded first, so the screens under test have a scene beneath them to go
    // back to. The default video is 60 seconds long and fully buffered, which makes it ready at
    // once.
    ExerciseScreensTest() {
        registry().addScreen<VirirUvuruzShowScene>(SceneType::VideoWatch);
        registry().addScreen<VirirUvuruzWorkScene>(SceneType::VideoWork);
        addBlankScreens({SceneType::VideoCatalogue, SceneType::VideoFinish, SceneType::VideoPhrases});
        SceneManager::loadScene(SceneType::VideoCatalogue);
        java.handle("seekTo", [this](const Java::Arguments& arguments) {
            positionMs = std::get<int>(arguments[1]);
            return Java::Value();
        });
        java.handle("getCurrentPlaybackTimeInMilliseconds", [this](const auto&) { return Java::Value(positionMs); });
        setVideo(60, 60);
    }
    // The plan flag sits in a shared singleton and one test turns it on, so it is cleared here
    // before the next test runs.
    ~ExerciseScreensTest() override {
        settle();
        PersonalPlanAPIManager::getInstance()->isOpenedFromPlan = false;
    }

    void setVideo(int seconds, int bufferedSeconds) {
        java.answer("getDurationInMilliseconds", seconds * 1000);
        java.answer("getPlayableDurationInMilliseconds", bufferedSeconds * 1000);
    }

    // The cached record lets the screen find its exercise without a server reply. The solved
    // argument becomes solvedIndex, which decides the phrase practice begins with: 1 opens the
    // second.
    static void open(SceneType type, const std::vector<std::string>& endings, int solved = 0, int id = 5,
                     const std::string& videoUrl = "https://video.test/a.mp4") {
        CacheManager::saveData(exerciseJson(id, endings, videoUrl),
                               CacheManager::getDataPath(DataType::VideoInfo, std::to_string(id)));
        videoExercises().currentPreview = {.syncInfo = {.id = std::to_string(id), .solvedIndex = solved}, .title = "T"};
        SceneManager::pushScene(type);
        finishTransition();
    }

    static void solve(const std::string& ending) {
        tapOn("GO");
        tapOn(ending);
    }

    // The back key closes the panel without saving. The switches stay on all the same, unlike the
    // playback speed, which goes back to its old value.
    static void switchOn(const std::string& setting) {
        tapOn("settings");
        wait(0.5);
        tapOn(setting);
        pressBackKey();
        wait(0.5);
    }

    static void goBack() {
        pressBackKey();
        finishTransition();
    }

    int positionMs = 0;
};

TEST_F(ExerciseScreensTest, WaitsForFiveSecondsOfBufferAndKeepsTheSavedPlaceMeanwhile) {
    VideoTimeHelper::setStopTime("5", 20);
    // With the saved place at 20 seconds, a buffer up to 25 leaves exactly 5 and is not enough,
    // while 26 is.
    setVideo(3725, 25);
    open(SceneType::VideoWatch, {"on"});
    tapOn("video");
    EXPECT_FALSE(findShown("play_pause"));
    EXPECT_FALSE(findShown("start"));
    // The waiting player reports 0. Going to the background now must not write that over the saved
    // 20.
    positionMs = 0;
    SceneManager::applicationDidEnterBackground();
    EXPECT_EQ(VideoTimeHelper::getStopTime("5"), 20);

    setVideo(3725, 26);
    wait(kTick);
    EXPECT_TRUE(findShown("start"));
    wait(5);
    // 3725 seconds is 1:02:05, so this text is part of the total time. It is still up after 5
    // seconds and gone 0.7 later, when the controls have hidden.
    EXPECT_TRUE(findShown("02:05"));
    wait(0.7);
    EXPECT_FALSE(findShown("02:05"));
}

TEST_F(ExerciseScreensTest, AShortVideoGetsReadyAndStartsOver) {
    VideoTimeHelper::setStopTime("5", 2);
    // Four seconds can never hold five of buffer, so a fully loaded video has to count as ready.
    // The saved place of 2 seconds is given up and playback begins at 0.
    setVideo(4, 4);
    open(SceneType::VideoWatch, {"on"});
    EXPECT_TRUE(findShown("play_pause"));
    EXPECT_EQ(positionMs, 0);
}

TEST_F(ExerciseScreensTest, BearsALessonWithoutVideoOrPhrases) {
    open(SceneType::VideoWatch, {}, 0, 5, "");
    SceneManager::updateOrientation();
    EXPECT_TRUE(findShown(tr("grammar_no_video")));
    EXPECT_TRUE(findShown(tr("grammar_no_task")));
    EXPECT_FALSE(findShown("seek"));
    EXPECT_FALSE(findShown("start"));

    // The second tap would raise the delete question if the first had queued a download.
    tapOn("download");
    tapOn("download");
    EXPECT_THAT(java.calls("showNativeAlert"), testing::IsEmpty())
        << "nothing was queued, so there is nothing to delete";

    open(SceneType::VideoWork, {});
    EXPECT_EQ(SceneManager::getCurrScene(), SceneType::VideoWork);
}

TEST_F(ExerciseScreensTest, SettingsAreKeptOnlyWhenSaved) {
    open(SceneType::VideoWatch, {"on"});
    const auto speed = [this] { return std::get<int>(java.calls("setPlaybackSpeed").back()[1]); };
    // A chosen speed is applied at once, as a percentage, and the back key undoes it. The unsaved
    // pass has to come first, since after a save the back key would return to 200 and not 100.
    for (const bool saves : {false, true}) {
        tapOn("settings");
        wait(0.5);
        tapOn("2.0x");
        EXPECT_EQ(speed(), 200);
        saves ? tapOn(tr("training_save_settings_caps")) : pressBackKey();
        wait(0.5);
        EXPECT_EQ(speed(), saves ? 200 : 100);
    }
}

TEST_F(ExerciseScreensTest, ComingBackFromAnotherExerciseMakesThisOneCurrentAgain) {
    open(SceneType::VideoWatch, {"on"}, 0, 5);
    open(SceneType::VideoWatch, {"off"}, 0, 6);
    // Both screens share one manager, and opening exercise 6 replaced its current preview and
    // exercise. The screen that comes back must restore both.
    goBack();
    EXPECT_EQ(videoExercises().currentPreview.syncInfo.id, "5");
    EXPECT_EQ(videoExercises().currentExercise.id, 5);
}

TEST_F(ExerciseScreensTest, AReplyForAScreenThatIsSlidingOutIsIgnored) {
    server.reply("/api/viriruvuruz/get_info.php", exerciseJson(9, {"on"}, "https://video.test/a.mp4"));
    videoExercises().currentExercise = {};
    videoExercises().currentPreview = {.syncInfo = {.id = "9"}};
    SceneManager::pushScene(SceneType::VideoWatch);
    // The pop comes before the push has finished, so the reply finds its screen already leaving.
    SceneManager::popScene();
    settle();
    // This proves the reply did arrive and was stored. Without it, the two checks below would also
    // pass if nothing had been received.
    ASSERT_TRUE(CacheManager::isDataExist(DataType::VideoInfo, "9"));
    EXPECT_EQ(videoExercises().currentExercise.id, -1);
    EXPECT_THAT(java.calls("setSource"), testing::IsEmpty());
}

TEST_F(ExerciseScreensTest, AFragmentNearTheEndPlaysFromItsStartAndWaitsThere) {
    setVideo(15, 15);
    // One solved phrase means practice opens on the second, which runs from 11 to 14 seconds. Only
    // 4 seconds of video follow its start, so the end of the buffer must be enough here too.
    open(SceneType::VideoWork, {"on", "off"}, 1);
    EXPECT_EQ(positionMs, 11000);
    EXPECT_FALSE(findShown("repeat"));

    // Reaching the finish sends the player back to the start of the fragment, where it waits
    // behind the repeat control.
    positionMs = 14000;
    wait(kTick);
    EXPECT_EQ(positionMs, 11000);
    EXPECT_TRUE(findShown("repeat"));
}

TEST_F(ExerciseScreensTest, TheThirdWrongTapMakesTheRightPieceBlink) {
    open(SceneType::VideoWork, {"on"});
    const auto isBlinking = [] {
        // The hint shows as a running action on some part of the piece that holds the text "GO",
        // so all parts of its parent are searched.
        return std::ranges::any_of(findShown("GO")->getParent()->getChildrenAndParts(),
                                   [](const Node* part) { return part->getNumberOfRunningActions() > 0; });
    };
    for (int taps = 1; taps <= 3; ++taps) {
        tapOn("ON");
        EXPECT_EQ(isBlinking(), taps == 3);
    }
}

TEST_F(ExerciseScreensTest, GoesOnByItselfUnlessTheLearnerLooksAtTheList) {
    open(SceneType::VideoWork, {"on", "off", "up"});
    switchOn(tr("vp_autonext_setting"));
    solve("ON");
    // The next phrase comes about 3 seconds after the last piece: not yet at 2.8, but there at
    // 3.1.
    wait(2.8);
    EXPECT_FALSE(findShown("OFF"));
    wait(0.3);

    solve("OFF");
    tapOn(tr("phrases_completed") + " 2 " + tr("out_of") + " 3");
    finishTransition();
    EXPECT_EQ(videoExercises().phrasesListCount, 2);
    goBack();
    // Opening the list has cancelled the move, so even after 4 seconds the continue button is
    // still there to be tapped.
    wait(4);
    tapOn(tr("continue"));

    // When the lesson was opened from the plan, the last phrase leads back to the scene below and
    // not to the finish screen.
    PersonalPlanAPIManager::getInstance()->isOpenedFromPlan = true;
    solve("UP");
    wait(3.1);
    EXPECT_EQ(SceneManager::getCurrScene(), SceneType::VideoCatalogue);
}

TEST_F(ExerciseScreensTest, PassesOverRepeatsUpToTheFinish) {
    open(SceneType::VideoWork, {"on", "on", "off", "on"});
    switchOn(tr("vp_skip_same_phrases"));
    solve("ON");
    // The second "on" is passed over, so "off" comes next. After it only another "on" remains,
    // which leads straight to the finish with progress 100 although two of the four phrases were
    // solved.
    tapOn(tr("continue"));
    solve("OFF");
    tapOn(tr("continue"));
    EXPECT_EQ(SceneManager::getCurrScene(), SceneType::VideoFinish);
    EXPECT_EQ(videoExercises().currentPreview.syncInfo.userProgress, 100);
}

TEST_F(ExerciseScreensTest, AnAdministratorSkipsRoundToTheFirstPhrase) {
    signInAs(R"({"id": 7, "is_admin": true})");
    open(SceneType::VideoWork, {"on", "off"}, 1);
    solve("OFF");
    // "off" is the last phrase, so skipping wraps round to "on", which was never solved in this
    // run.
    tapOn("SKIP");
    EXPECT_TRUE(findShown("ON"));
    EXPECT_TRUE(findShown("replay"));
    EXPECT_FALSE(findShown("next"));
}

}  // namespace
}  // namespace zorvic
