// The lessons of the mailing lists: their list, each user's shown marks, and the pages on which they are read.
#include <algorithm>

#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/samples/mailing_lessons.h"
#include "service/state/items.h"
#include "service/state/samples.h"

namespace zorvic::service {
namespace {

// The same name files these lessons in contentKinds and in the items table, so both uses in
// addMailingLessons have to keep to it.
constexpr const char* kKind = "vitamin";
const std::string kPagePrefix = "/vitamin/";
constexpr const char* kShownToDemo[] = {"5003", "5006", "5007", "5011"};

// The returned reference outlives the local `lessons`, so sampleMailingLessons() has to give a
// view of lessons stored elsewhere, not a container of its own. An unknown id ends the request
// with "not found".
const MailingLesson& lessonById(const std::string& id) {
    const auto lessons = sampleMailingLessons();
    const auto found = std::ranges::find(lessons, id, &MailingLesson::id);
    if (found == lessons.end()) throw Refusal{kNotFound, "no such lesson"};
    return *found;
}

Value lessonJson(const Call& call, const MailingLesson& lesson) {
    const UserId user = call.userOrGuest();
    // The row itself is the mark: the table has no flag column, so a lesson without a row counts
    // as not shown.
    const auto mark = call.db.row("SELECT 1 FROM shown_lessons WHERE user_id = ? AND lesson_id = ?", {user, lesson.id});
    return Object{{"vit_id", lesson.id},
                  {"vit_title", lesson.title},
                  {"vit_url", call.url(kPagePrefix + lesson.id)},
                  {"type", std::to_string(static_cast<int>(lesson.list))},
                  {"creation_date", dateTimeText(lesson.sentAt)},
                  {"pub_date_timestamp", lesson.sentAt},
                  {"is_shown", mark.has_value()},
                  {"comment_count", itemState(call.db, user, lesson.id).comments}};
}

Reply listLessons(Call& call) {
    Array lessons;
    for (const MailingLesson& lesson : sampleMailingLessons()) lessons.push_back(lessonJson(call, lesson));
    return lessons;
}

// Both statements take the user first and the lesson second, which lets them share one parameter
// list. Marking twice is ignored thanks to the primary key, and unmarking a lesson that has no
// mark deletes nothing.
void setShown(Database& db, UserId user, const std::string& id, bool shown) {
    db.run(shown ? "INSERT OR IGNORE INTO shown_lessons VALUES (?, ?)"
                 : "DELETE FROM shown_lessons WHERE user_id = ? AND lesson_id = ?",
           {user, id});
}

Reply markLesson(Call& call, bool shown) {
    const UserId user = call.user();
    // The id goes through lessonById first because lesson_id has no foreign key: without the
    // lookup a mark could be stored for a lesson that does not exist.
    setShown(call.db, user, lessonById(call.requiredText("vit_id")).id, shown);
    return Object{{"success", true}};
}

Reply lessonPage(Call& call) {
    const MailingLesson& lesson = lessonById(call.rest());
    // The explanation goes in as it stands, so its text is read as HTML. The examples and the
    // exercise are plain text and are escaped.
    std::string html = std::string("<p>") + lesson.explanation + "</p>";
    for (const auto& [english, russian] : lesson.examples) {
        html += "<blockquote><b>" + htmlEscaped(english) + "</b><br>" + htmlEscaped(russian) + "</blockquote>";
    }
    html += "<details><summary>Скажите по-английски: «" + htmlEscaped(lesson.exercise.russian) + "»</summary><p>" +
            htmlEscaped(lesson.exercise.english) + "</p></details>";
    return Reply::page(lesson.title, html);
}

}  // namespace

void addMailingLessons(Site& site) {
    site.db().script(R"(CREATE TABLE IF NOT EXISTS shown_lessons (
        user_id INTEGER REFERENCES users ON DELETE CASCADE, lesson_id TEXT, PRIMARY KEY (user_id, lesson_id)))");
    ContentKind& kind = site.contentKinds[kKind];
    for (const MailingLesson& lesson : sampleMailingLessons()) {
        // The ids are registered in the order of the sample list, and this runs on each call of
        // addMailingLessons, not only while seeding.
        addItem(site.db(), lesson.id, kKind);
        kind.ids.push_back(lesson.id);
    }
    kind.preview = [](Call& call, const std::string& id) { return lessonJson(call, lessonById(id)); };
    site.seed("mailing lessons", [&] {
        for (const char* id : kShownToDemo) setShown(site.db(), kDemoUser, id, true);
    });

    site.get("/api/vitamin/vitamin.php", listLessons);
    site.get("/api/vitamin/vitamin_showed.php", [](Call& call) { return markLesson(call, true); });
    site.get("/api/vitamin/vitamin_unshowed.php", [](Call& call) { return markLesson(call, false); });
    site.get(kPagePrefix + "*", lessonPage);
}

}  // namespace zorvic::service
