/*
 * Exercises the video manager against a loopback server and the on-disk cache, covering lists,
 * filters, single exercises, search, comment counts and added words. Requests are started on the
 * manager, settle lets the replies and callbacks finish, and the callbacks append to events, so
 * one vector shows both what was delivered and in which order. Cache records are written directly
 * as JSON to stage what earlier sessions would have left. Where no reply is set for a path, the
 * request fails but is still recorded, which lets tests check its target and the offline result
 * together.
 */
#include "features/video_exercises/data/exercise_material.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "model/comment_type.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using namespace testing;
using namespace ZorvicStructs;
using Manager = VirirUvuruzsAPIManager;

constexpr const char* kList = "/api/viriruvuruz/get_list.php";
constexpr const char* kInfo = "/api/viriruvuruz/get_info.php";

// Ids are joined without a separator, so the tests keep to one-digit ids: a list of 2, 1 and 3
// reads "213".
std::string idsOf(const Manager::List& previews) {
    std::string ids;
    for (const auto& preview : previews) ids += preview.syncInfo.id;
    return ids;
}

class VideoManagerThreads : public CoreTest {
protected:
    VideoManagerThreads() { signIn(7); }

    static void cache(DataType type, const std::string& id, const std::string& text) {
        CacheManager::saveData(text, CacheManager::getDataPath(type, id));
    }
    // What the catalogue lists while the service is down.
    std::string listedOffline() {
        std::string ids;
        // The same collector serves as both callbacks, so the ids are gathered whichever one
        // delivers them. They are sorted because only the choice of previews is checked, not their
        // order.
        const auto collect = [&](const Manager::List& list) { ids += idsOf(list); };
        manager.requestList(collect, collect, {});
        settle();
        std::ranges::sort(ids);
        return ids;
    }
    std::string lastTarget() const { return server.requests().back().target; }

    Manager::OnList recordList() {
        return [this](const Manager::List& list) { events.push_back("list " + idsOf(list)); };
    }
    OnError recordError() {
        return [this] { events.push_back("error"); };
    }
    void requestExercise(const std::string& id) {
        manager.requestViriruvuruz(
            id, [this](const ViriruvuruzInfo& exercise) { events.push_back(exercise.title); }, recordError());
    }

    Manager manager;
    std::vector<std::string> events;
};

TEST_F(VideoManagerThreads, APageAsksForTheFilterOfItsCatalogue) {
    manager.setCurrentCatalog(Manager::kStarted);
    manager.setCurrentDifficult(FilterDifficult::Hard);
    manager.setCurrentAccent(FilterAccent::British);
    manager.setCurrentCategory("a&b");
    manager.setCurrentHide(FilterHide::Completed);
    manager.setCurrentSort(FilterSort::AlphabetAscending);
    listedOffline();
    // The started catalogue becomes a progress range of 1 to 99, which leaves out untouched and
    // finished lessons. The ampersand in the category must be escaped, or it would split the
    // parameter in two.
    EXPECT_THAT(lastTarget(), AllOf(StartsWith(kList), EndsWith("&count=20&offset=0&difficulty=3&accent=en"
                                                                "&category=a%26b&hide_completed=1&sort=abc"
                                                                "&progress_min=1&progress_max=99")));

    manager.setCurrentCatalog(Manager::kFavorite);
    manager.setCurrentSort(FilterSort::DateDescending);
    listedOffline();
    // The favourites have a path of their own that takes only the sort. The difficulty, accent,
    // category and hide choices made above are still set, yet none is sent.
    EXPECT_THAT(lastTarget(), AllOf(StartsWith("/api/viriruvuruz/get_liked.php"), EndsWith("&offset=0&sort=date")));
}

TEST_F(VideoManagerThreads, CachedPreviewsAreChosenByCatalogueAndFilter) {
    cache(DataType::VideoPreview, "1", R"({"post_id":"1","user_progress":0,"category":"news","difficulty":5})");
    cache(DataType::VideoPreview, "2", R"({"post_id":"2","user_progress":50,"accent":"us"})");
    cache(DataType::VideoPreview, "3", R"({"post_id":"3","user_progress":100,"me_liked":true})");
    // Only exercise 1 has both its record and its video file, and the saved catalogue needs both.
    // Exercise 2 lacks the file and 3 the record.
    for (const char* id : {"1", "2"}) cache(DataType::VideoInfo, id, "{}");
    for (const char* id : {"1", "3"}) cache(DataType::VideoFile, id, "video");

    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "123"},
        {[&] { manager.setCurrentCatalog(Manager::kStarted); }, "2"},
        {[&] { manager.setCurrentCatalog(Manager::kFavorite); }, "3"},
        {[&] { manager.setCurrentCatalog(Manager::kSaved); }, "1"},
        {[&] { manager.setCurrentDifficult(FilterDifficult::Hard); }, "1"},
        {[&] { manager.setCurrentHide(FilterHide::Completed); }, "12"},
        {[&] { manager.setCurrentAccent(FilterAccent::American); }, "2"},
        {[&] { manager.setCurrentCategory("news"); }, "1"},
    };
    for (const auto& [choose, expected] : cases) {
        // Catalogue and filter live on in the manager, so both are reset before each choice.
        // Otherwise the cases would add up: favourites with the news category would list nothing.
        manager.setCurrentCatalog(Manager::kAll);
        manager.resetFilter();
        choose();
        EXPECT_EQ(listedOffline(), expected);
    }
}

TEST_F(VideoManagerThreads, ACachedExerciseAnswersOnceAndIsRefreshed) {
    server.reply(kInfo, R"({"id":5,"title":"first"})");
    requestExercise("5");
    settle();

    server.reply(kInfo, R"({"id":5,"title":"second"})");
    requestExercise("5");
    // Checked before settle, so the second "first" can only have come from the cache. The refresh
    // then stores "second" without a further callback, and the next request delivers it.
    EXPECT_THAT(events, ElementsAre("first", "first"));
    settle();

    server.reply(kInfo, R"({"error":"gone"})");
    requestExercise("5");
    // Nothing is cached under this id, so the refusal reaches the error callback. For exercise 5
    // the same refusal stays silent, because the cache has already answered, and it does not
    // replace the good record.
    requestExercise("6&x");
    settle();
    EXPECT_THAT(events, ElementsAre("first", "first", "second", "error"));
    EXPECT_THAT(CacheManager::getIDsByDataType(DataType::VideoInfo), ElementsAre("5"));
    EXPECT_THAT(server.requests(), Contains(Field(&LoopbackServer::Request::target, EndsWith("&id=6%26x"))));
}

TEST_F(VideoManagerThreads, ADamagedCachedExerciseIsAskedForAgain) {
    // The record is cut off in the middle of a key. It must count as absent, so the caller hears
    // only the answer from the server.
    cache(DataType::VideoInfo, "5", R"({"id":5,"tit)");
    server.reply(kInfo, R"({"id":5,"title":"whole"})");
    requestExercise("5");
    settle();
    EXPECT_THAT(events, ElementsAre("whole"));
}

TEST_F(VideoManagerThreads, SearchAndSimilarResultsAreRememberedInTheirOrder) {
    // The empty entry has no post_id and is dropped. The others keep the order of the reply, with
    // 2 before 1 despite its fewer likes.
    server.reply(kList, R"({"posts":[{"post_id":"2","num_likes":1},{},{"post_id":"1","num_likes":9}]})");
    manager.requestSearch("tea time", 20, recordList(), recordError());
    settle();
    EXPECT_THAT(lastTarget(), EndsWith("&count=20&query=tea%20time&offset=20"));

    server.reply("/api/viriruvuruz/get_similar.php", R"([{"post_id":"3"},{"post_id":"1"}])");
    manager.requestSimilar("2", recordList(), recordError());
    settle();

    // An empty result is reported as an error, not as an empty list.
    server.reply(kList, "[]");
    manager.requestSearch("tea", 0, recordList(), recordError());
    settle();
    EXPECT_THAT(events, ElementsAre("list 21", "list 31", "error"));
    // The previews gather over both requests: 2 and 1 from the search, then 3. The second copy of
    // 1 adds no new entry.
    EXPECT_EQ(idsOf(manager.previews()), "213");
    EXPECT_TRUE(CacheManager::isDataExist(DataType::VideoPreview, "3"));
}

TEST_F(VideoManagerThreads, ACommentCountReachesOnlyItsOwnExercise) {
    manager.currentExercise.id = 5;
    manager.currentExercise.phrases.resize(1);
    cache(DataType::VideoInfo, "6", R"({"subtitles":[{"commentsNumber":0}]})");
    manager.currentPreview.syncInfo = {.id = "5", .commentCount = 4};
    // The two calls for exercise 5 raise its open phrase from 0 to 2. The call for 6 must go to
    // the cached record alone.
    for (const char* id : {"5", "5", "6"}) manager.changeCommentCount(id, 0, 1);
    // kWholeItem addresses the exercise itself, so the preview's count falls from 4 to 3. The
    // phrase comments added above did not change it.
    manager.changeCommentCount("5", kWholeItem, -1);
    EXPECT_EQ(manager.currentPreview.syncInfo.commentCount, 3);
    // syncInfo sets a count where changeCommentCount adds to one, so the record of 6 ends at 9
    // whatever it held before.
    manager.syncInfo("6", 0, 9, true);
    EXPECT_EQ(manager.currentExercise.phrases[0].commentsNumber, 2);
    EXPECT_EQ(CacheManager::getString(DataType::VideoInfo, "6"), R"({"subtitles":[{"commentsNumber":9}]})");
}

TEST_F(VideoManagerThreads, MarksAnAddedWordOnlyWhereTheRecordHasTheMark) {
    cache(DataType::VideoInfo, "5", R"({"id":5,"recommended_words":[{"is_added":0},{},{"is_added":0}]})");
    // Indexes -1 and 3 lie outside the three words, and word 1 has no is_added to change, so only
    // word 2 is marked. All four calls still send a request.
    for (int index : {-1, 1, 2, 3}) manager.wordAndExpressionAddedToDictionary(5, index);
    settle();
    EXPECT_EQ(CacheManager::getString(DataType::VideoInfo, "5"),
              R"({"id":5,"recommended_words":[{"is_added":0},{},{"is_added":1}]})");
    EXPECT_THAT(server.requests(kInfo), SizeIs(4));
}

TEST_F(VideoManagerThreads, RussianTranslationsAreOnlyForTheRussianInterface) {
    ViriruvuruzInfo exercise;
    exercise.phrases.resize(2);
    // One translated phrase is enough, as the first has none. In the Spanish interface the
    // Cyrillic text no longer counts as a translation, while "Hola" in the same field does.
    exercise.phrases[1].textRu = "Привет";
    EXPECT_TRUE(Manager::isLocalizedTranslationExist(exercise));
    LocalizationAPIManager::getInstance()->setSelectedLanguage("es");
    EXPECT_FALSE(Manager::isLocalizedTranslationExist(exercise));
    exercise.phrases[1].textRu = "Hola";
    EXPECT_TRUE(Manager::isLocalizedTranslationExist(exercise));
}

TEST_F(VideoManagerThreads, ThePhraseListTakesTheFirstPhrasesWithTheirExpressions) {
    ViriruvuruzInfo exercise;
    exercise.id = 5;
    exercise.phrases.resize(4);
    exercise.phrases[1].words = {{false, false, "", "He", "", 0},
                                 {true, false, "wake up", "“woke up,”", "проснулся", 0}};
    // A count of -1 means all phrases, a larger one is capped at the 4 there are, and other
    // negative counts give none.
    for (const auto& [count, shown] : {std::pair{-1, 4}, {12, 4}, {2, 2}, {0, 0}, {-5, 0}}) {
        EXPECT_THAT(ExerciseMaterial::phraseRecords(exercise, count), SizeIs(shown));
    }

    const auto second = ExerciseMaterial::phraseRecords(exercise, 2).back();
    EXPECT_EQ(std::pair(second.phrase_number, second.phrases_count), std::pair(2, 4));
    EXPECT_THAT(second.words, SizeIs(2));
    ASSERT_THAT(second.expressions, SizeIs(1));
    // The quotes and the comma around the word are stripped for the expression, while the base
    // form is taken as it is.
    EXPECT_EQ(second.expressions[0].word, "woke up");
    EXPECT_EQ(second.expressions[0].baseWord, "wake up");
    EXPECT_EQ(second.expressions[0].pieceIndex, 1);

    // The record was built before this exercise became current, so its comment count is looked up
    // when asked for. It gives 3 after the sync and 0 once another exercise is current.
    videoExercises().currentExercise = exercise;
    videoExercises().syncInfo("5", 1, 3, false);
    EXPECT_EQ(second.get_comments_count(), 3);
    videoExercises().currentExercise = {};
    EXPECT_EQ(second.get_comments_count(), 0);
}

}  // namespace
}  // namespace zorvic
