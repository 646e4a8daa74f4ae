/*
 * Walks the exercise routes as the app would, from paged lists and filters to progress reports and
 * whole lessons. Expected ids and counts are those of the catalogue that the fixture's site
 * serves, so a change there needs matching changes here. Helpers reduce replies to ids or joined
 * text. Those that fetch lists and previews take the device, because completion and progress
 * depend on whose session asks.
 */
#include <gmock/gmock.h>

#include <set>

#include "service/service_fixture.h"

namespace zorvic::service {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

const std::string kApi = "/api/viriruvuruz/";

// Keeps the reply's order and any duplicates, so callers can check the sequence or count distinct
// ids.
std::vector<int64_t> idsOf(const Value& previews) {
    std::vector<int64_t> ids;
    for (const Value& preview : previews.elements()) ids.push_back(preview["ID"].integer());
    return ids;
}

// Puts one space between parts and none in front, so `Good` and `morning.` give `Good morning.`,
// ready to compare with the full sentence.
std::string joined(const Value& parts, const char* member) {
    std::string text;
    for (const Value& part : parts.elements()) text += (text.empty() ? "" : " ") + part[member].text();
    return text;
}

class VideoExercises : public ServiceTest {
protected:
    Value list(Device& device, const std::string& query) {
        return device.json(kApi + "get_list.php?" + query)["posts"];
    }
    Value preview(Device& device, int id) {
        return device.json(kApi + "get_info.php?id=" + std::to_string(id))["preview_data"];
    }
    // Asks as a guest, so a lesson's media must be reachable without a session.
    bool serves(const Value& url) { return guest.send(url.text()).status == kOk; }
};

TEST_F(VideoExercises, EveryOrderPagesThroughTheWholeCatalogue) {
    // Each function is a strict order, as `is_sorted` requires, so entries that tie may come in
    // either sequence. The empty name stands for the default order, most liked first.
    const std::pair<std::string, bool (*)(const Value&, const Value&)> orders[] = {
        {"", [](const Value& a, const Value& b) { return a["num_likes"].integer() > b["num_likes"].integer(); }},
        {"date",
         [](const Value& a, const Value& b) { return a["post_date_ts"].integer() > b["post_date_ts"].integer(); }},
        {"abc", [](const Value& a,
                   const Value& b) { return lowerAscii(a["post_title"].text()) < lowerAscii(b["post_title"].text()); }},
    };
    for (const auto& [order, before] : orders) {
        // The first page must be full with 20 entries, and the second brings the remaining 4.
        // Counting distinct ids over both, 24, catches an exercise that is repeated on the second
        // page or lost between the two.
        Array all = list(guest, "count=20&offset=0&sort=" + order).elements();
        EXPECT_EQ(all.size(), 20u);
        const Value rest = list(guest, "count=20&offset=20&sort=" + order);
        all.insert(all.end(), rest.elements().begin(), rest.elements().end());
        const auto ids = idsOf(all);
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 24u) << order;
        EXPECT_TRUE(std::ranges::is_sorted(all, before)) << order;
    }
    // An offset past the end is an ordinary empty page, while a negative one is refused.
    EXPECT_THAT(idsOf(list(guest, "offset=500")), IsEmpty());
    EXPECT_EQ(guest.send(kApi + "get_list.php?offset=-1").status, kBadRequest);
}

TEST_F(VideoExercises, FiltersAndSearchNarrowTheList) {
    Device demo = signedIn("demo@example.com");
    // Filters combine, so each one narrows the list further: `hide_completed` takes 1022 out of
    // the three songs. The progress range 1 to 99 keeps what this user has begun but not finished.
    // `%25` is an encoded percent sign and finds nothing, so the search takes it literally and not
    // as an SQL wildcard.
    const std::pair<std::string, std::vector<int64_t>> cases[] = {
        {"category=songs", {1022, 1023, 1024}},
        {"category=songs&hide_completed=1", {1023, 1024}},
        {"category=how-to&difficulty=1", {1010}},
        {"category=how-to&difficulty=2", {1011}},
        {"accent=au&difficulty=3", {1012, 1015}},
        {"progress_min=1&progress_max=99", {1002, 1010, 1016}},
        {"query=LIGHTHOUSE", {1003}},
        {"query=umbrella", {1013}},
        {"query=" + percentEncoded("Колыбельная"), {1024}},
        {"query=%25", {}},
    };
    for (const auto& [query, ids] : cases) {
        // Order is left out of the comparison, since the test above covers it.
        EXPECT_THAT(idsOf(list(demo, query)), UnorderedElementsAreArray(ids)) << query;
    }
}

TEST_F(VideoExercises, LikesAndProgressBelongToTheirUser) {
    Device learner = signedIn("new@example.com");
    learner.json(kApi + "like.php?id=1007");
    EXPECT_THAT(idsOf(learner.json(kApi + "get_liked.php")["posts"]), ElementsAre(1007));
    EXPECT_THAT(idsOf(guest.json(kApi + "get_liked.php")["posts"]), IsEmpty());

    const std::string report = kApi + "update_user_progress.php?post_id=1007&mistakes_counter=0";
    int index = 0;
    // The exercise has three pieces, and the share is rounded down: 1 of 3 is 33, 2 of 3 is 66,
    // and 3 of 3 is 100, the value at which it counts as completed.
    for (const int percent : {33, 66, 100}) {
        EXPECT_TRUE(learner.json(report + "&user_id=102&piece_index=" + std::to_string(index))["success"].flag());
        const Value state = preview(learner, 1007);
        EXPECT_EQ(state["user_progress"].integer(), percent);
        // Advances the index within the check: after piece 0 the solved count must be 1, and piece
        // 1 is reported next.
        EXPECT_EQ(state["solved_index"].integer(), ++index);
        EXPECT_EQ(state["completed"].flag(), percent == 100);
    }
    // Pieces are numbered from 0, so 3 is one past the last. The next two lines name another
    // user's id, which is forbidden to a signed-in learner and unauthorized for a guest.
    EXPECT_EQ(learner.send(report + "&user_id=102&piece_index=3").status, kBadRequest);
    EXPECT_EQ(learner.send(report + "&user_id=101&piece_index=0").status, kForbidden);
    EXPECT_EQ(guest.send(report + "&user_id=101&piece_index=0").status, kUnauthorized);
    Device demo = signedIn("demo@example.com");
    EXPECT_EQ(preview(demo, 1007)["user_progress"].integer(), 0);
}

TEST_F(VideoExercises, SimilarOnesStartWithTheSameCategory) {
    // 1022 to 1024 are the songs, as the filter test shows. The other two songs come first, the
    // exercise itself is not listed, and the last two places may go to others.
    EXPECT_THAT(idsOf(guest.json(kApi + "get_similar.php?id=1022")), ElementsAre(1024, 1023, testing::_, testing::_));
    EXPECT_EQ(guest.send(kApi + "get_similar.php?id=7").status, kNotFound);
    EXPECT_EQ(guest.send(kApi + "get_info.php?id=7").status, kNotFound);
}

TEST_F(VideoExercises, EveryLessonCanBeWatchedAndAssembled) {
    // Asks for more than the 24 exercises there are, so one page is enough.
    for (const int64_t id : idsOf(list(guest, "count=100"))) {
        SCOPED_TRACE(id);
        const Value lesson = guest.json(kApi + "get_info.php?id=" + std::to_string(id));
        EXPECT_TRUE(serves(lesson["video_url"]) && serves(lesson["preview_data"]["img"]));
        EXPECT_THAT(lesson["subtitles"].elements().size(), testing::AllOf(testing::Ge(3u), testing::Le(8u)));
        EXPECT_FALSE(lesson["recommended_words"].elements().empty());
        // The latest moment reached so far, carried through the whole lesson. A phrase must start
        // after the last word of the one before, and a word may start when the previous one ends.
        // If a word ends at 2.0, the next word may start at 2.0, but a new phrase must start
        // later.
        double time = 0;
        for (const Value& phrase : lesson["subtitles"].elements()) {
            EXPECT_TRUE(serves(phrase["audio"]));
            // Both ways of splitting a phrase must rebuild its text exactly, punctuation included.
            EXPECT_EQ(joined(phrase["by_words"], "value"), phrase["text_en"].text());
            EXPECT_EQ(joined(phrase["zorvics"], "valueOrig"), phrase["text_en"].text());
            EXPECT_LT(time, phrase["start"].number());
            time = phrase["start"].number();
            for (const Value& word : phrase["by_words"].elements()) {
                EXPECT_LE(time, word["start"].number()) << word["value"].text();
                EXPECT_LT(word["start"].number(), word["finish"].number()) << word["value"].text();
                time = word["finish"].number();
            }
            // `time` is now the end of the last word, which must not lie beyond the end of its
            // phrase.
            EXPECT_LE(time, phrase["finish"].number());
        }
        EXPECT_GT(time, 5);
    }
}

}  // namespace
}  // namespace zorvic::service
