// The video exercises of the sample course: the catalogue, whole exercises, similar ones and progress.
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/state/items.h"
#include "service/state/phrases.h"
#include "service/state/samples.h"
#include "service/state/saved_words.h"

namespace zorvic::service {
namespace {

// The study plan uses this same name as a task's setting to look up the lessons, so the two have
// to agree.
constexpr const char* kKind = "viriruvuruz";
// Full progress in percent, and also the default upper limit of the progress filter.
constexpr int kComplete = 100;
constexpr size_t kSimilarCount = 4;
constexpr int64_t kMediumDifficulty = 3;

// Has to cover each accent used in the course: wholeExercise looks names up with at(), which
// throws for a missing one.
const std::map<std::string, std::string> kAccentNames{
    {"us", "American"}, {"en", "British"}, {"au", "Australian"}, {"ir", "Irish"}};

struct DemoHistory {
    const char* id;
    // Counted from the first phrase, and not more than the lesson has.
    int solvedPhrases;
    int daysAgo;
    bool liked;
};
// Each id has to exist in the course, because fillDemoHistory looks it up with Catalogue::lesson,
// which refuses unknown ones.
constexpr DemoHistory kDemoHistory[] = {{"1004", 5, 20, true}, {"1013", 5, 12, false}, {"1022", 4, 9, true},
                                        {"1010", 3, 4, false}, {"1002", 2, 2, true},   {"1016", 5, 1, false}};

/// The lessons are the records of the build's videos.json, easiest first.
struct Catalogue {
    explicit Catalogue(const std::string& courseFolder);
    const Value& lesson(const std::string& id) const;

    // Sorted once in the constructor and then left as it is. The handlers hold references and
    // pointers to the elements, which a later change of the array could break.
    Array lessons;
    Lexicon lexicon;
};

// The course numbers its lessons, while item states, requests and contentKinds use text.
std::string idOf(const Value& lesson) {
    return std::to_string(lesson["id"].integer());
}

Catalogue::Catalogue(const std::string& courseFolder) : lexicon(courseFolder) {
    std::ostringstream text;
    // A file that cannot be opened adds nothing to the text, so it shows up below as a document
    // that cannot be parsed.
    text << std::ifstream(courseFolder + "/videos.json").rdbuf();
    const auto document = Value::parse(text.str());
    if (!document) throw std::runtime_error("the sample course is missing from " + courseFolder);
    lessons = document->elements();
    // The id settles ties, which makes the order the same on each start. The study plan offers the
    // lessons in this order too.
    std::ranges::sort(lessons, {}, [](const Value& lesson) {
        return std::pair(lesson["difficulty"].integer(), lesson["id"].integer());
    });
}

// The reference points into the catalogue itself, not to a copy; listSimilar relies on that.
const Value& Catalogue::lesson(const std::string& id) const {
    const auto found = std::ranges::find(lessons, id, idOf);
    if (found == lessons.end()) throw Refusal{kNotFound, "no such exercise"};
    return *found;
}

// Starts from the user's state of the item and adds the lesson's own data. The fields
// "user_progress", "is_liked" and "num_likes", which the filters and the sorting read, come from
// that state.
Value previewJson(const Call& call, const Value& lesson) {
    return itemStateJson(call.db, call.userOrGuest(), idOf(lesson))
        .set("ID", lesson["id"])
        .set("post_name", lesson["name"])
        .set("post_title", lesson["title"])
        .set("post_content", lesson["about"])
        .set("post_date", dateTimeText(lesson["published"].integer()))
        .set("post_date_ts", lesson["published"])
        .set("comment_status", "open")
        .set("category", lesson["category"])
        .set("img", call.mediaUrl(lesson["cover"].text()))
        .set("metas", Object{{"difficulty", lesson["difficulty"]},
                             {"accent", lesson["accent"]},
                             {"phrases_count", lesson["phrases"].elements().size()}});
}

/// Lessons are rated from 1 to 5; the filter knows easy (1), medium (2) and hard (3).
int64_t filterDifficulty(const Value& lesson) {
    // Ratings 1 and 2 give 1, 3 gives 2, and 4 and 5 give 3: a rating of 5 is 2 above medium,
    // clamped to 1, plus 2.
    return 2 + std::clamp<int64_t>(lesson["difficulty"].integer() - kMediumDifficulty, -1, 1);
}

// The query must already be in lower case, since only the lesson's text is converted here. An
// empty query is found in any text, so it lets each lesson through.
bool mentions(const Value& lesson, const std::string& query) {
    const auto holds = [&](const Value& text) { return lowerText(text.text()).find(query) != std::string::npos; };
    return holds(lesson["title"]) || holds(lesson["about"]) ||
           std::ranges::any_of(lesson["phrases"].elements(),
                               [&](const Value& phrase) { return holds(phrase["text_en"]); });
}

// A parameter that is left out does not restrict anything. The progress limits are inclusive:
// progress_min 50 with hide_completed 1 keeps lessons from 50 to 99 percent.
bool passesFilter(const Call& call, const Value& lesson, const Value& preview) {
    // The request and the lesson use the same field name, so one name serves both lookups.
    const auto matches = [&](const char* field) {
        return call.text(field).empty() || call.text(field) == lesson[field].text();
    };
    const int64_t difficulty = call.integer("difficulty", 0);
    const int64_t progress = preview["user_progress"].integer();
    return matches("accent") && matches("category") && (difficulty == 0 || difficulty == filterDifficulty(lesson)) &&
           progress >= call.integer("progress_min", 0) && progress <= call.integer("progress_max", kComplete) &&
           (call.integer("hide_completed", 0) == 0 || progress < kComplete) &&
           mentions(lesson, lowerText(trimmed(call.text("query"))));
}

// Titles go from A to Z, but dates and likes from the highest down. Any order other than "abc" and
// "date", including none, means by likes. The stable sort leaves equal lessons in catalogue order,
// easiest first.
void sortPreviews(Array& previews, const std::string& order) {
    if (order == "abc") {
        std::ranges::sort(previews, {}, [](const Value& preview) { return lowerText(preview["post_title"].text()); });
        return;
    }
    const char* key = order == "date" ? "post_date_ts" : "num_likes";
    std::ranges::stable_sort(previews, std::greater(), [key](const Value& preview) { return preview[key].integer(); });
}

// Filters and sorts the whole catalogue before cutting out the page, so "total" counts the matches
// on all pages.
Reply listPreviews(Call& call, const Catalogue& catalogue, bool likedOnly) {
    Array previews;
    for (const Value& lesson : catalogue.lessons) {
        Value preview = previewJson(call, lesson);
        if (likedOnly && !preview["is_liked"].flag()) continue;
        if (passesFilter(call, lesson, preview)) previews.push_back(std::move(preview));
    }
    sortPreviews(previews, call.text("sort"));
    return Object{{"posts", call.page().of(previews)}, {"total", previews.size()}};
}

Reply listAll(Call& call, Catalogue& catalogue) {
    return listPreviews(call, catalogue, false);
}

Reply listLiked(Call& call, Catalogue& catalogue) {
    return listPreviews(call, catalogue, true);
}

/// Those of the same category come first, then those nearest in difficulty.
Reply listSimilar(Call& call, Catalogue& catalogue) {
    const Value& model = catalogue.lesson(call.requiredText("id"));
    std::vector<const Value*> others;
    for (const Value& lesson : catalogue.lessons) {
        // Comparing addresses is enough to leave out the lesson itself, because `model` refers to
        // an element of this same array.
        if (&lesson != &model) others.push_back(&lesson);
    }
    // False sorts before true, so the category outweighs the difficulty. For a lesson rated 3, one
    // of its category rated 5 has the key (false, 2) and comes before one of another category
    // rated 3 with (true, 0). Ties keep the catalogue order.
    std::ranges::stable_sort(others, {}, [&](const Value* lesson) {
        return std::pair((*lesson)["category"].text() != model["category"].text(),
                         std::abs((*lesson)["difficulty"].integer() - model["difficulty"].integer()));
    });
    // The minimum matters in a small course: resizing upwards would add null pointers, which are
    // dereferenced below.
    others.resize(std::min(others.size(), kSimilarCount));
    Array previews;
    for (const Value* lesson : others) previews.push_back(previewJson(call, *lesson));
    return previews;
}

Array subtitlesJson(const Call& call, const Value& lesson) {
    Array subtitles;
    for (const Value& phrase : lesson["phrases"].elements()) {
        // Taken before the subtitle is added, so it is the phrase's position from 0. It has to
        // match the pieceIndex that addLesson stores, as the comments are counted by it.
        const int64_t index = std::ssize(subtitles);
        Value subtitle = Object{{"piece_index", index},
                                {"audio", call.mediaUrl(phrase["audio"].text())},
                                {"commentsNumber", phraseCommentCount(call.db, lesson["id"].integer(), index)}};
        for (const char* name : {"text_en", "text_ru", "start", "finish", "by_words", "zorvics"}) {
            subtitle.set(name, phrase[name]);
        }
        subtitles.push_back(std::move(subtitle));
    }
    return subtitles;
}

Array recommendedWordsJson(const Call& call, Lexicon& lexicon, const Value& lesson) {
    Array words;
    for (const Value& text : lesson["words"].elements()) {
        // value() throws if the word is not in the lexicon, so the course may recommend only words
        // that its lexicon contains.
        const Word word = lexicon.find(text.text()).value();
        words.push_back(wordJson(call, word)
                            .set("post_id", lesson["id"])
                            .set("is_added", isWordSaved(call.db, call.userOrGuest(), word) ? 1 : 0));
    }
    return words;
}

// The lesson's data is the same for everybody, but the preview and the "is_added" marks depend on
// the user, or on the guest if nobody is signed in.
Reply wholeExercise(Call& call, Catalogue& catalogue) {
    const Value& lesson = catalogue.lesson(call.requiredText("id"));
    return Object{{"id", lesson["id"]},
                  {"title", lesson["title"]},
                  {"content", lesson["about"]},
                  {"difficulty", lesson["difficulty"]},
                  {"accent", Object{{"name", kAccentNames.at(lesson["accent"].text())}, {"slug", lesson["accent"]}}},
                  {"video_url", call.mediaUrl(lesson["video"].text())},
                  {"preview_img", call.mediaUrl(lesson["cover"].text())},
                  {"preview_data", previewJson(call, lesson)},
                  {"subtitles", subtitlesJson(call, lesson)},
                  {"recommended_words", recommendedWordsJson(call, catalogue.lexicon, lesson)}};
}

// Expects a lesson with at least one phrase, as it divides by their number, and `solved` from 0 to
// that number. With 5 phrases, 3 solved give 60 percent and piece 3 as the next; 5 solved give 100
// percent, completed, and the next piece wraps round to 0.
void saveSolved(Database& db, UserId user, const Value& lesson, int solved, int64_t now) {
    const int total = static_cast<int>(lesson["phrases"].elements().size());
    saveProgress(db, user, idOf(lesson),
                 {.percent = solved * kComplete / total,
                  .solvedIndex = solved,
                  .currentPieceIndex = solved % total,
                  .completed = solved == total,
                  .timestamp = now});
}

Reply reportPhrase(Call& call, Catalogue& catalogue) {
    const UserId user = call.user();
    // A result that another account left on the device is refused, so that the app keeps it for that account.
    if (call.integer("user_id", user) != user) throw Refusal{kForbidden, "another user's result"};
    const Value& lesson = catalogue.lesson(call.requiredText("post_id"));
    const int64_t index = call.requiredInteger("piece_index");
    // Also keeps a lesson without phrases away from the division in saveSolved, since no index is
    // valid for it.
    if (index < 0 || index >= std::ssize(lesson["phrases"].elements())) throw Refusal{kBadRequest, "no such phrase"};
    // Indexes start at 0, so reporting phrase 2 means 3 solved. The earlier phrases are taken as
    // solved without being checked.
    saveSolved(call.db, user, lesson, static_cast<int>(index) + 1, call.now());
    return Object{{"success", true}};
}

void addLesson(Database& db, const Value& lesson) {
    addItem(db, idOf(lesson), kKind, static_cast<int>(lesson["likes"].integer()));
    std::vector<Phrase> phrases;
    for (const Value& phrase : lesson["phrases"].elements()) {
        std::vector<std::string> headwords;
        for (const Value& word : phrase["headwords"].elements()) headwords.push_back(word.text());
        // The index is the size of the list before this phrase is added, so the phrases are
        // numbered from 0 in the order of the course.
        phrases.push_back({.postType = "post",
                           .postId = lesson["id"].integer(),
                           .pieceIndex = std::ssize(phrases),
                           .english = phrase["text_en"].text(),
                           .russian = phrase["text_ru"].text(),
                           .audio = phrase["audio"].text(),
                           .clip = phrase["clip"].text(),
                           .poster = phrase["poster"].text(),
                           .headwords = headwords});
    }
    addPhrases(db, phrases);
}

void fillDemoHistory(Site& site, const Catalogue& catalogue) {
    for (const DemoHistory& entry : kDemoHistory) {
        // The progress is dated back from the current time, which spreads the demo user's history
        // over the last 20 days.
        saveSolved(site.db(), kDemoUser, catalogue.lesson(entry.id), entry.solvedPhrases,
                   site.now() - entry.daysAgo * kSecondsPerDay);
        setLiked(site.db(), kDemoUser, entry.id, entry.liked);
    }
}

}  // namespace

void addVideoExercises(Site& site) {
    // Shared by the handlers and the preview function, which go on using it after this function
    // returns.
    const auto catalogue = std::make_shared<Catalogue>(site.options().courseFolder);
    ContentKind& kind = site.contentKinds[kKind];
    for (const Value& lesson : catalogue->lessons) {
        // Runs on each call of addVideoExercises, outside the seeding, and in catalogue order,
        // which becomes the order of the ids.
        addLesson(site.db(), lesson);
        kind.ids.push_back(idOf(lesson));
    }
    kind.preview = [catalogue](Call& call, const std::string& id) { return previewJson(call, catalogue->lesson(id)); };
    // Borrows the local catalogue by reference, so it may run only while this function does. The
    // preview function above keeps its own share instead.
    site.seed("video exercises", [&] { fillDemoHistory(site, *catalogue); });

    site.get("/api/viriruvuruz/get_list.php", with(catalogue, listAll));
    site.get("/api/viriruvuruz/get_liked.php", with(catalogue, listLiked));
    site.get("/api/viriruvuruz/get_similar.php", with(catalogue, listSimilar));
    site.get("/api/viriruvuruz/get_info.php", with(catalogue, wholeExercise));
    site.get("/api/viriruvuruz/update_user_progress.php", with(catalogue, reportPhrase));
}

}  // namespace zorvic::service
