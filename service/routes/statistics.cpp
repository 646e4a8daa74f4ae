// Each user's activity statistics: one document that the app merges and uploads whole.
#include <chrono>
#include <random>

#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/state/samples.h"

namespace zorvic::service {
namespace {

constexpr int kSampleDays = 42;
// Leaves a gap at 9, 18, 27 and 36 days ago, so 38 of the 42 sample days hold any activity.
constexpr int kRestDayPeriod = 9;

struct Activity {
    const char* list;
    /// Where its ids come from; an activity without lessons is marked "1".
    const char* contentKind;
    // The upper limit for a day; the lower one is always 1. It must not be 0, since it is used as
    // a divisor.
    unsigned mostPerDay;
};

constexpr Activity kActivities[] = {
    {"viriruvuruzFinishedIDs", "viriruvuruz", 4},
    {"grammarFinishedIDs", "grammar", 3},
    {"audiozorvicFinishedIDs", "audiozorvic", 14},
    {"trainingWordFinished", "words", 3},
};

// Makes up one day of the document. The kinds of content have to be registered by the time this
// runs, otherwise their lists are filled with "1" as if they had no lessons.
Value sampleDay(const Site& site, int64_t number, std::minstd_rand& chance) {
    Value day;
    for (const Activity& activity : kActivities) {
        const auto kind = site.contentKinds.find(activity.contentKind);
        const bool hasLessons = kind != site.contentKinds.end() && !kind->second.ids.empty();
        // With a limit of 4 the remainder is 0 to 3, which gives 1 to 4 ids. They are drawn
        // independently, so one lesson can appear twice in a day.
        Array ids(1 + chance() % activity.mostPerDay);
        for (Value& id : ids) id = hasLessons ? kind->second.ids[chance() % kind->second.ids.size()] : "1";
        day.set(activity.list, std::move(ids));
    }
    // The number counts days from 1 January 1970, so day 0 would give weekDay 4 (Sunday is 0),
    // monthDay 1, month 1 and year 1970.
    const std::chrono::sys_days date{std::chrono::days(number)};
    const std::chrono::year_month_day calendar(date);
    day.set("weekDay", std::chrono::weekday(date).c_encoding());
    day.set("monthDay", static_cast<unsigned>(calendar.day()));
    day.set("month", static_cast<unsigned>(calendar.month()));
    day.set("year", static_cast<int>(calendar.year()));
    return day;
}

// Replaces the stored document as a whole; nothing is merged here, so days left out of the new one
// are lost.
void saveDocument(Database& db, UserId user, const Value& document) {
    db.run("INSERT OR REPLACE INTO statistics VALUES (?, ?)", {user, document});
}

/// Up to yesterday, so that today is the learner's own.
void seedHistory(Site& site) {
    // A fixed seed, so the same days and lessons give the same choices on each run.
    std::minstd_rand chance(kDemoUser);
    Value history;
    for (int daysAgo = kSampleDays; daysAgo > 0; --daysAgo) {
        const int64_t number = studyDay(site.now()) - daysAgo;
        if (daysAgo % kRestDayPeriod != 0) history.set(std::to_string(number), sampleDay(site, number, chance));
    }
    saveDocument(site.db(), kDemoUser, history);
}

// Text that cannot be parsed is answered with an empty object, so callers always get a value to
// return.
Value loadDocument(Database& db, UserId user) {
    return Value::parse(db.value("SELECT document FROM statistics WHERE user_id = ?", {user}).text())
        .value_or(Object{});
}

Value sentDocument(const Call& call) {
    Value document = call.json("json");
    // Only the outer shape is checked; the days inside are stored as they were sent.
    if (!document.isObject()) throw Refusal{kBadRequest, "statistics are an object of days"};
    return document;
}

Reply upload(Call& call) {
    const UserId user = call.userNamedBy("user_id");
    saveDocument(call.db, user, sentDocument(call));
    return Object{{"success", true}};
}

Value controlStatistics(Call& call) {
    const UserId user = call.requiredInteger("user_id");
    // Writing is optional: without "json" the call just reads, and in both cases the answer is
    // what is now stored.
    if (!call.text("json").empty()) saveDocument(call.db, user, sentDocument(call));
    return loadDocument(call.db, user);
}

}  // namespace

void addStatistics(Site& site) {
    site.db().script(R"(CREATE TABLE IF NOT EXISTS statistics (
        user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE, document TEXT))");
    site.seed("statistics", [&] { seedHistory(site); });
    site.get("/api/common/json.php", [](Call& call) { return loadDocument(call.db, call.userNamedBy("user_id")); });
    site.post("/api/common/json.php", upload);
    site.control("statistics", controlStatistics);
}

}  // namespace zorvic::service
