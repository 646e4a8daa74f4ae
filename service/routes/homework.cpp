// The homework that a mentor has given after each lesson. A task is done when its exercise is.
#include <algorithm>

#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/state/items.h"
#include "service/state/samples.h"

namespace zorvic::service {
namespace {

constexpr const char* kSampleThemes[] = {"Повседневные разговоры", "Понимаем речь на слух"};
constexpr size_t kSampleTasksPerLesson = 2;
constexpr const char* kVideoKind = "viriruvuruz";

// The kind has to be in contentKinds by the time this runs. If it is not, no lessons are made at
// all, and the demo user has no homework.
void seedHomework(Site& site) {
    const auto videos = site.contentKinds.find(kVideoKind);
    if (videos == site.contentKinds.end()) return;
    const std::vector<std::string>& ids = videos->second.ids;
    // This index runs on across the lessons, so that no two of them get the same video.
    size_t next = 0;
    int number = 0;
    for (const char* theme : kSampleThemes) {
        const int64_t lesson = site.db().insert(
            "INSERT INTO mentor_lessons VALUES (NULL, ?, ?, ?, 'A2', 'Элементарный')", {kDemoUser, ++number, theme});
        // With five videos the first lesson gets indexes 0 and 1 and the second 2 and 3. With
        // three, the second lesson gets only index 2, and with two or fewer it has no tasks.
        for (const size_t end = std::min(next + kSampleTasksPerLesson, ids.size()); next < end; ++next) {
            site.db().run("INSERT INTO homework_tasks VALUES (?, ?, 'viriruvuruz_do', 'Видеоупражнение', ?)",
                          {lesson, kVideoKind, ids[next]});
        }
    }
}

/// Catalogue records have two names for their title and two for their cover.
std::string eitherText(const Value& record, std::string_view name, std::string_view otherName) {
    // The first name wins whenever it holds text, even an empty one. Otherwise the second is read,
    // whatever it holds.
    return record[record[name].isText() ? name : otherName].text();
}

Value describeTask(Call& call, const Value& lesson, const Value& task) {
    const std::string& id = task["item_id"].text();
    // at() throws for a kind that is not registered, so a stored task must name a kind that the
    // running service offers.
    const Value preview = call.site.contentKinds.at(task["kind"].text()).preview(call, id);
    // The homework tables keep no progress of their own. It is read from the item's state each
    // time, so finishing the exercise elsewhere in the app completes the task too.
    const Progress progress = itemState(call.db, call.user(), id).progress;
    // The slug carries the id as text, while exercise_id needs a number and is 0 when the id is
    // not one.
    return Object{{"lesson_template_id", lesson["id"]},
                  {"lesson_num", lesson["number"]},
                  {"slug", id},
                  {"title_ru", eitherText(preview, "post_title", "title")},
                  {"task_percent_completed", progress.percent},
                  {"is_completed", progress.completed},
                  {"preview_img", eitherText(preview, "imageUrl", "img")},
                  {"exercise_id", parseInteger(id).value_or(0)},
                  {"type_title", task["type_title"]},
                  {"type", task["type"]}};
}

Reply listHomework(Call& call) {
    // This is how many completed lessons may still be listed. It defaults to 0, which leaves only
    // the active ones; active lessons are listed regardless of it.
    int64_t completedLeft = call.integer("count_completed", 0);
    Array lessons;
    for (const Value& lesson :
         call.db.rows("SELECT * FROM mentor_lessons WHERE user_id = ? ORDER BY number DESC", {call.user()})) {
        Array tasks;
        for (const Value& task : call.db.rows("SELECT * FROM homework_tasks WHERE lesson_id = ?", {lesson["id"]})) {
            tasks.push_back(describeTask(call, lesson, task));
        }
        // all_of is true for an empty list, so a lesson without tasks counts as completed.
        const bool completed =
            std::ranges::all_of(tasks, [](const Value& task) { return task["is_completed"].flag(); });
        // Lessons come with the highest number first, so the allowance goes to the latest
        // completed ones. If lessons 3 and 1 are completed, 2 is active and count_completed is 1,
        // then 3 and 2 are listed and 1 is skipped.
        if (completed && completedLeft <= 0) continue;
        // The flag counts as 1 or 0, so an active lesson uses up nothing.
        completedLeft -= completed;
        lessons.push_back(Object{{"lesson_id", lesson["id"]},
                                 {"lesson_status", completed ? "completed" : "active"},
                                 {"lesson_num", lesson["number"]},
                                 {"level", lesson["level"]},
                                 {"level_title", lesson["level_title"]},
                                 {"lesson_title", "Урок " + std::to_string(lesson["number"].integer())},
                                 {"lesson_theme", lesson["theme"]},
                                 {"homework", std::move(tasks)}});
    }
    return lessons;
}

void addMentorFacts(Call& call, Value& info) {
    // Having at least one lesson row is what counts as having a mentor. Both facts come from it,
    // one sent as a number and the other as a boolean.
    const bool hasMentor = call.db.row("SELECT 1 FROM mentor_lessons WHERE user_id = ?", {call.user()}).has_value();
    info.set("show_homework", hasMentor ? 1 : 0).set("intro_lesson_done", hasMentor);
}

}  // namespace

void addHomework(Site& site) {
    // Tasks hang on lessons and lessons on users, both with ON DELETE CASCADE, so that deleting a
    // user can take the homework along. The tables are made before the seeding, which writes to
    // both.
    site.db().script(R"(
        CREATE TABLE IF NOT EXISTS mentor_lessons (
            id INTEGER PRIMARY KEY, user_id INTEGER REFERENCES users ON DELETE CASCADE, number INTEGER, theme TEXT,
            level TEXT, level_title TEXT);
        CREATE TABLE IF NOT EXISTS homework_tasks (
            lesson_id INTEGER REFERENCES mentor_lessons ON DELETE CASCADE, kind TEXT, type TEXT, type_title TEXT,
            item_id TEXT);
    )");
    site.seed("homework", [&] { seedHomework(site); });
    site.userInfoParts.emplace_back(addMentorFacts);
    site.get("/api2/mentorsUsers/homework", listHomework);
}

}  // namespace zorvic::service
