/*
 * Exercises PreviewManager through a small ItemsManager with three catalogues. A request shows
 * what is known at once, then delivers a page from the server or, for the saved catalogue, from
 * the cache; filters, sync, comment counts and likes are checked in memory, in the key-value store
 * and in the cached JSON. The tests prepare files and replies, call the fixture's request(), and
 * compare its two logs after settle(). Holding a reply lets them act while a page is still on its
 * way.
 */
#include "base/files.h"
#include "core/content/preview_manager.h"
#include "core/user/reset_helper.h"
#include "engine/storage/paths.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using namespace ZorvicStructs;

struct Item {
    SyncInfo syncInfo;
    std::string title;
    int date = 0;

    const std::string& sortTitle() const { return title; }
    int sortDate() const { return date; }
};

// Returns an Item even when post_id is missing. The sorting test uses such items, while merging a
// page has to drop them.
Item parseItem(Json json) {
    Item item{{}, json["title"].asString(), json["date"].asInt()};
    json.read("post_id", item.syncInfo.id);
    json.read("num_likes", item.syncInfo.numLikes);
    return item;
}

// Joins the titles with single spaces in list order, so one comparison covers both content and
// order. An empty list gives an empty string.
std::string titles(const std::vector<Item>& items) {
    std::string text;
    for (const Item& item : items) text += (text.empty() ? "" : " ") + item.title;
    return text;
}

// Each catalogue has a path of its own, so that a test can hold one's replies.
class ItemsManager : public PreviewManager<Item> {
public:
    // Index of "saved_" in the list of catalogue names below.
    static constexpr int kSaved = 2;

    // The type selects the service path of a like and the member a like may be added under. The
    // cache types stay the same for every type, so a manager of another type works on the same
    // cached files.
    explicit ItemsManager(ManagerType type = ManagerType::Grammar)
        : PreviewManager({type,
                          DataType::GrammarPreview,
                          DataType::GrammarInfo,
                          "grammar_",
                          {"all_", "started_", "saved_"},
                          kSaved},
                         parseItem) {}

    // The comment counts held in memory for two phrases. findPhraseCommentCount() hands out
    // pointers into this vector, so it must not be resized while one is in use.
    std::vector<int> phraseComments = {0, 0};

private:
    ApiRequest listRequest() const override {
        // The offset is the number of items already in memory, so items merged from the cache
        // count as well.
        return ApiRequest("/list" + std::to_string(getCurrentCatalog())).param("offset", previews().size());
    }
    std::optional<Json> listItems(Json reply) const override { return itemsUnder(reply, "posts"); }
    Filter cacheFilter() const override {
        return [](const Item& item) { return item.title != "hidden"; };
    }
    int* findPhraseCommentCount(const std::string&, size_t index) override {
        // Null means that there is no such phrase. A negative index converted to size_t is huge
        // and ends here too.
        return index < phraseComments.size() ? &phraseComments[index] : nullptr;
    }
};

// Members are built before the constructor's body runs, so items already exists when user 7 signs
// in. The number 7 then appears at the end of the stored filter keys.
class ContentManagerThreads : public CoreTest {
protected:
    ContentManagerThreads() { signIn(7); }

    // Logs the page or the failure in events and the list shown beforehand in early. The name
    // marks only events, so that a test with two requests can tell which of them answered.
    void request(const std::string& name = {}) {
        items.requestList([=, this](auto list) { events.push_back(name + "page: " + titles(list)); },
                          [this](auto list) { early.push_back(titles(list)); },
                          [=, this] { events.push_back(name + "error"); });
    }
    static void cache(const std::string& id, const std::string& json, DataType type = DataType::GrammarPreview) {
        CacheManager::saveData(json, CacheManager::getDataPath(type, id));
    }
    static std::string cached(const std::string& id, DataType type = DataType::GrammarPreview) {
        return CacheManager::getString(type, id);
    }

    ItemsManager items;
    std::vector<std::string> events;
    std::vector<std::string> early;
};

TEST_F(ContentManagerThreads, ShowsTheCacheFirstAndThenMergesThePage) {
    cache("1", R"({"post_id":"1","title":"old","num_likes":1})");
    cache("2", R"({"post_id":"2","title":"kept","num_likes":5})");
    cache("3", R"({"post_id":"3","title":"hidden"})");
    cache("4", R"({"post_id":"4","tit)");
    // Only two of the four entries can be used: the one without an id and the bare number are
    // skipped, and do not spoil the page.
    server.reply("/list0", R"({"posts":[{"post_id":"1","title":"new","num_likes":1},{"title":"no id"},7,
                                        {"post_id":"9","title":"top","num_likes":8}]})");
    // The reply is held so that the early list is certain to come before the page. It leaves out
    // the hidden item and the truncated file, and puts "kept" with 5 likes before "old" with 1.
    server.hold("/list0");
    request();
    settleUntil([&] { return !early.empty(); });
    server.release("/list0");
    settle();
    EXPECT_THAT(early, ElementsAre("kept old"));
    EXPECT_THAT(events, ElementsAre("page: top new"));
    EXPECT_EQ(cached("1"), R"({"post_id":"1","title":"new","num_likes":1})");

    // The list in memory is not sorted again: "new" took the place of "old", and "top" was
    // appended despite its 8 likes. These three items make the next offset 3.
    request();
    EXPECT_EQ(early.back(), "kept new top");
    settle();
    EXPECT_THAT(server.requests().back().target, EndsWith("&offset=3"));
}

TEST_F(ContentManagerThreads, TheSavedCatalogueAsksOnlyTheCache) {
    cache("1", R"({"post_id":"1","title":"one"})");
    items.setCurrentCatalog(ItemsManager::kSaved);
    request();
    // Nothing has been read into memory yet, so the early list is empty; the cached item arrives
    // afterwards as the page.
    EXPECT_THAT(early, ElementsAre(""));
    settle();
    EXPECT_THAT(events, ElementsAre("page: one"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(ContentManagerThreads, OnlyTheNewestRequestReportsAFailure) {
    // A failed status, a body that is not JSON and a body without an object at the top are errors.
    // A "posts" member of the wrong type counts as an empty page instead.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"{}", 500, "error"}, {"<html>", 200, "error"}, {"[]", 200, "error"}, {R"({"posts":5})", 200, "page: "}};
    for (const auto& [body, status, outcome] : cases) {
        events.clear();
        server.reply("/list0", body, status);
        // Both requests are open at once, and only the second may report, so each case expects a
        // single event without the "stale " mark.
        request("stale ");
        request();
        settle();
        EXPECT_THAT(events, ElementsAre(outcome)) << body;
    }
}

TEST_F(ContentManagerThreads, ALatePageOfAnotherFilterIsCachedButNeitherShownNorCounted) {
    server.reply("/list0", R"({"posts":[{"post_id":"1","title":"late"}]})");
    server.reply("/list1", R"({"posts":[{"post_id":"2","title":"wanted"}]})");
    server.hold("/list0");
    request();
    items.setCurrentCatalog(1);
    request();
    settleUntil([&] { return !events.empty(); });
    server.release("/list0");
    settle();
    EXPECT_THAT(events, ElementsAre("page: wanted"));
    EXPECT_EQ(titles(items.previews()), "wanted");
    // The late reply is valid data for its own catalogue, so its item is still written to the
    // cache, although no callback fires and previews() stays as it was.
    EXPECT_TRUE(CacheManager::isDataExist(DataType::GrammarPreview, "1"));
}

TEST_F(ContentManagerThreads, NothingOfTheOldAccountReachesTheNewOne) {
    cache("1", R"({"post_id":"1","title":"cached"})");
    server.reply("/list0", R"({"posts":[{"post_id":"2","title":"sent"}]})");
    request();
    ResetHelper::resetManagers();
    settle();
    EXPECT_THAT(items.previews(), IsEmpty());
    EXPECT_THAT(early, ElementsAre(""));
    // The one file is the one written by cache(). A second would mean that the reply to the old
    // account was saved after the reset.
    EXPECT_EQ(files::list(Paths::writable() + "cache").size(), 1u);
}

TEST(PreviewLists, SortsByTheThreeOrdersThatHaveAKey) {
    const auto list = JsonValue::parseOrNull(R"([{"title":"Banana","date":3,"num_likes":3},{"title":"Ёж","date":4},
        {"title":"apples","date":1,"num_likes":12},{"title":"apple","date":2,"num_likes":0}])");
    // By rating, an item without num_likes comes after one with 0. The alphabetical orders ignore
    // case, and descending is not ascending reversed: "Banana" stands before "Ёж" in both.
    const std::pair<FilterSort, const char*> cases[] = {{FilterSort::RatingDescending, "apples Banana apple Ёж"},
                                                        {FilterSort::DateDescending, "Ёж Banana apple apples"},
                                                        {FilterSort::AlphabetAscending, "apple apples Banana Ёж"},
                                                        {FilterSort::AlphabetDescending, "Banana Ёж apples apple"}};
    for (const auto& [sort, expected] : cases) {
        auto items = list.view().map(parseItem);
        sortPreviews(items, sort);
        EXPECT_EQ(titles(items), expected);
    }
}

TEST_F(ContentManagerThreads, FiltersAreStoredForEachCatalogueAndUser) {
    ItemsManager before;
    before.setCurrentCatalog(1);
    before.setCurrentSort(FilterSort::DateDescending);
    // The sort order does not count as a filter, which is also why resetFilter() below leaves it
    // in place.
    EXPECT_TRUE(before.isDefaultFilter());
    before.setCurrentAccent(FilterAccent::Irish);
    before.setCurrentTeacher("ann");
    // The key is built from the manager's prefix, the catalogue, the setting and the user:
    // "grammar_" + "started_" + "sort" + "_7".
    EXPECT_EQ(KeyValues::getString("grammar_started_sort_7"), "3");

    ItemsManager after;
    EXPECT_EQ(after.getCurrentFilterState(), FilterState());
    after.setCurrentCatalog(1);
    EXPECT_EQ(after.getCurrentFilterState(), before.getCurrentFilterState());
    EXPECT_FALSE(after.isDefaultFilter());
    after.resetFilter();
    EXPECT_TRUE(after.isDefaultFilter());
    EXPECT_EQ(after.getCurrentSort(), FilterSort::DateDescending);

    // The catalogues are 0 to 2. With 9 selected the setting is neither applied nor stored, not
    // even under a key without a catalogue.
    after.setCurrentCatalog(9);
    after.setCurrentHide(FilterHide::Completed);
    EXPECT_TRUE(after.isDefaultFilter());
    EXPECT_FALSE(KeyValues::has("grammar_hide_7"));

    signIn(8);
    // The manager is initialised again after the change of user; user 8 has stored nothing, so
    // catalogue 1 is back at the default order.
    after.initManager();
    after.setCurrentCatalog(1);
    EXPECT_EQ(after.getCurrentSort(), FilterSort::RatingDescending);
}

TEST_F(ContentManagerThreads, SyncAsksOnceForEveryCachedItemAndUpdatesMemoryAndFiles) {
    const std::string path = "/api2/common/progress";
    items.requestSync();
    cache("5", R"({"post_id":"5","title":"five","num_likes":1})");
    cache("a&b", R"({"post_id":"a&b"})");
    items.setCurrentCatalog(ItemsManager::kSaved);
    request();
    items.requestSync();
    items.requestSync();
    settle();
    // Three calls, the first made before a file existed, lead to one request. The ids are joined
    // by a plain comma, and each is escaped by itself, so "a&b" becomes a%26b.
    ASSERT_EQ(server.requests(path).size(), 1u);
    EXPECT_EQ(server.requests(path)[0].body, "ids=5,a%26b");

    server.reply(path, R"([{"post_id":"5","num_likes":9},{"post_id":"6","num_likes":2},{"num_likes":3}])");
    // currentPreview is a copy and not a view into the list, so the sync has to update it
    // separately. Item 6 is not cached, and its state must not create a file.
    items.currentPreview = items.getPreviewInfo("5");
    items.requestSync();
    settle();
    EXPECT_EQ(items.getPreviewInfo("5").syncInfo.numLikes, 9);
    EXPECT_EQ(items.currentPreview.syncInfo.numLikes, 9);
    EXPECT_EQ(cached("5"), R"({"post_id":"5","title":"five","num_likes":9})");
    EXPECT_EQ(cached("6"), "");
}

TEST_F(ContentManagerThreads, TheCachedItemKeepsItsOwnMemberNamesAndTypes) {
    // In order: id, user text, liked, completed, progress, likes, solved index, piece index, ts
    // and comments. The numbers all differ, so a mix-up shows in the output; 45.9 is written as
    // 45.
    const SyncInfo state{"1", "mine", SyncParameterState::Yes, SyncParameterState::No, 45.9f, 4, 5, 6, 7, 8};
    SyncInfo nothingReported;
    nothingReported.id = "1";
    // Members that are present are updated, and absent ones are not added. Where two names
    // compete, num_likes wins over likesCount and user_progress over progress. A value of an
    // unexpected type, such as the text "0" or a null, is left alone, and so is a file that holds
    // no object.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"num_likes":0,"likesCount":0,"is_liked":0,"user_progress":0,"progress":0})",
         R"({"num_likes":4,"likesCount":0,"is_liked":1,"user_progress":45,"progress":0})"},
        {R"({"likesCount":0,"isLiked":false,"me_liked":false,"progress":0,"commentsCount":0})",
         R"({"likesCount":4,"isLiked":true,"me_liked":1,"progress":45,"commentsCount":8})"},
        {R"({"solved_index":0,"current_piece_index":0,"ts":0,"completed":true,"user_text":""})",
         R"({"solved_index":5,"current_piece_index":6,"ts":7,"completed":false,"user_text":"mine"})"},
        {R"({"comment_count":"0","completed":1,"user_text":null})",
         R"({"comment_count":"0","completed":1,"user_text":null})"},
        {"[1]", "[1]"},
    };
    for (const auto& [before, after] : cases) {
        cache("1", before);
        // A state with only an id reports nothing, so its default values must not overwrite what
        // the file holds.
        items.syncPreviewInfo(nothingReported, true);
        EXPECT_EQ(cached("1"), before);
        items.syncPreviewInfo(state, true);
        EXPECT_EQ(cached("1"), after);
    }
    cache("1", "{}");
    // Here the like is added although the object has no such member, unlike in the cases above.
    ItemsManager(ManagerType::Books).syncPreviewInfo(state, true);
    EXPECT_EQ(cached("1"), R"({"me_liked":true})");
}

TEST_F(ContentManagerThreads, APhraseKeepsItsCommentCount) {
    cache("1", R"({"subtitles":[{"comments_count":5},{"commentsNumber":5}]})", DataType::GrammarInfo);
    // A count below zero is stored as 0, so -3 turns the 5 into 0. Indexes 2 and -1 lie outside
    // the two phrases and change neither the memory nor the file.
    for (const auto& [index, count] : {std::pair{0, -3}, {1, 6}, {2, 7}, {-1, 8}})
        items.syncInfo("1", index, count, true);
    items.syncInfoCache("1", 2, 9);
    EXPECT_THAT(items.phraseComments, ElementsAre(0, 6));
    EXPECT_EQ(cached("1", DataType::GrammarInfo), R"({"subtitles":[{"comments_count":0},{"commentsNumber":6}]})");
}

TEST_F(ContentManagerThreads, ALikeShowsAtOnceAndTakesTheCountFromTheService) {
    cache("1", R"({"is_liked":0,"num_likes":2})");
    server.reply("/api/viriruvuruz/like.php", R"({"num_likes":3})");
    items.like("1", true);
    // The liked mark is written before any reply, but the count stays 2 until the service sends 3.
    EXPECT_EQ(cached("1"), R"({"is_liked":1,"num_likes":2})");
    settle();
    EXPECT_EQ(cached("1"), R"({"is_liked":1,"num_likes":3})");

    // Dialogues use a path of their own. The count arrives as text here and is not taken, so the
    // file keeps 3 while the mark still changes.
    server.reply("/api2/dialogs/unlike", R"({"num_likes":"2"})");
    ItemsManager dialogues(ManagerType::Dialogues);
    dialogues.like("1", false);
    settle();
    EXPECT_THAT(server.requests("/api2/dialogs/unlike").at(0).target, EndsWith("&id=1"));
    EXPECT_EQ(cached("1"), R"({"is_liked":0,"num_likes":3})");
}

}  // namespace
}  // namespace zorvic
