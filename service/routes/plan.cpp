// The personal study plan: its settings, and the tasks that are drawn up from them when a day is first asked for.
#include <algorithm>
#include <chrono>

#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/state/items.h"
#include "service/state/users.h"

namespace zorvic::service {
namespace {

// Paid once, together with the reward of whichever task is the last to be finished.
constexpr int kCompletionBonus = 20;
constexpr int kZorvicsPerMinute = 1;
constexpr int kWhole = 100;

// One row of the table from which drawUp picks the tasks of a day.
struct TaskKind {
    /// Its switch in the settings and, for a task about a lesson, the kind of content.
    const char* setting;
    // Tells apart two tasks about the same lesson, such as "grammar_view" and "grammar_do".
    const char* type;
    // Counts twice: it is taken from the learner's daily minutes, and it sets the reward.
    int minutes;
    /// How many rounds of a game or training are asked for; 0 for a task about a lesson.
    int count;
};

// The order matters: drawUp goes from top to bottom until the minutes run out, so the upper rows
// are favoured and a short day may never reach the lower ones. Two rows with the same setting get
// the same lesson, because nothing is finished between them.
constexpr TaskKind kTaskKinds[] = {
    {"viriruvuruz", "viriruvuruz_view", 5, 0},
    {"viriruvuruz", "viriruvuruz_do", 10, 0},
    {"grammar", "grammar_view", 5, 0},
    {"grammar", "grammar_do", 10, 0},
    {"words", "words", 5, 1},
    {"audiozorvic", "audiozorvic", 5, 10},
    {"translate", "translate", 10, 0},
    {"dialogs", "dialogs", 5, 0},
    {"podcast", "podcast", 10, 0},
    {"dezozave", "dezozave", 5, 1},
    {"pieces", "pieces", 5, 10},
    {"vocabulary", "vocabulary", 5, 10},
    {"dadodaz", "dadodaz", 5, 2},
    {"duel", "duel", 5, 2},
    {"crossword", "crossword", 10, 1},
};

// Indexed by weekday::c_encoding(), which counts from Sunday as 0. The names are also the keys of
// the "days" switches.
constexpr const char* kWeekDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Turns an object of switches into a list of those that are on: {"words": 1, "duel": 0} becomes
// ["words"].
Array chosenNames(const Value& switches) {
    Array names;
    for (const Member& entry : switches.members()) {
        if (entry.value.integer() != 0) names.emplace_back(entry.name);
    }
    return names;
}

/// The app sends its settings in one shape and reads them in another.
Value settingsAsRead(const Value& sent) {
    const Value& plan = sent["plan"];
    Value settings = Object{{"goals", plan["goals"]}, {"min", plan["min"]},       {"level", sent["level"]},
                            {"other", sent["other"]}, {"showMentorPanel", false}, {"show_additional_params", true}};
    for (const char* list : {"tasks", "interest", "accent", "days"}) settings.set(list, chosenNames(plan[list]));
    return settings;
}

// The number counts days from 1 January 1970: day 0 gives index 4, a Thursday. When no day is
// switched on, each day is a study day, so a plan without chosen days still gets tasks.
bool isStudyDay(const Value& days, int64_t number) {
    const std::chrono::weekday weekDay{std::chrono::sys_days(std::chrono::days(number))};
    return chosenNames(days).empty() || days[kWeekDays[weekDay.c_encoding()]].integer() != 0;
}

/// The sender's plan for today.
class DayPlan {
public:
    // Reads the plan and, if its tasks were drawn up for another day, replaces them at once.
    // Whatever method follows therefore works on today's tasks. Without a plan the settings stay
    // null and there is nothing to draw up.
    explicit DayPlan(Call& call) : _call(call), _db(call.db), _user(call.user()), _day(studyDay(call.now())) {
        const auto plan = _db.row("SELECT settings, day FROM plans WHERE user_id = ?", {_user});
        if (!plan) return;
        _settings = Value::parse((*plan)["settings"].text()).value_or(Value());
        if ((*plan)["day"].integer() != _day) drawUp();
    }

    // Reading the plan can also change it: a task whose lesson has been completed elsewhere is
    // finished here, and its reward is paid.
    Value report() {
        if (_settings.isNull()) return Object{{"params", Object{{"level", 0}}}};
        Array list;
        int percentSum = 0;
        for (const Value& task : tasks()) {
            const Progress progress = itemState(_db, _user, task["item_id"].text()).progress;
            if (progress.completed) finish(task);
            // The task was read before finish() could update it, so its "done" may be out of date;
            // the lesson's own progress is therefore checked as well.
            const int percent = task["done"].integer() != 0 || progress.completed ? kWhole : progress.percent;
            percentSum += percent;
            list.push_back(Object{{"type", task["type"]},
                                  {"is_completed", percent == kWhole},
                                  {"zorvics", reward(task)},
                                  {"task_time", task["minutes"]},
                                  {"task_percent_completed", percent},
                                  {"data", dataOf(task)}});
        }
        // The overall percentage is the mean of the tasks, rounded down: 100, 50 and 0 give 150 /
        // 3 = 50. A rest day has no tasks and reports 0 instead of dividing by zero.
        return Object{{"params", settingsAsRead(_settings)},
                      {"plan", list},
                      {"percent_completed", list.empty() ? 0 : percentSum / std::ssize(list)},
                      {"complete_bonus", kCompletionBonus}};
    }

    /// An empty type finishes every task about the item.
    void finish(const std::string& itemId, const std::string& type) {
        // Tasks that are already done may match too; the private finish() leaves them alone.
        for (const Value& task : tasks()) {
            if (task["item_id"].text() == itemId && (type.empty() || task["type"].text() == type)) finish(task);
        }
    }

    // Moves the unfinished tasks about a lesson to another lesson of the same kind. Viewing and
    // doing share an item id, so they move together, while a task already done keeps the old
    // lesson. The result is false when no other unfinished lesson is found or no task was changed.
    bool replace(const std::string& itemId) {
        const Array key = {_user, itemId};
        const Value kind = _db.value("SELECT kind FROM plan_tasks WHERE user_id = ? AND item_id = ? AND NOT done", key);
        const std::string next = nextLesson(kind.text(), itemId);
        return !next.empty() &&
               _db.run("UPDATE plan_tasks SET item_id = ? WHERE user_id = ? AND item_id = ? AND NOT done",
                       {next, _user, itemId}) > 0;
    }

private:
    // Rows are inserted in the order of kTaskKinds, so sorting by id gives the plan in that order.
    Array tasks() { return _db.rows("SELECT * FROM plan_tasks WHERE user_id = ? ORDER BY id", {_user}); }

    static int64_t reward(const Value& task) { return task["minutes"].integer() * kZorvicsPerMinute; }

    void drawUp() {
        _db.run("DELETE FROM plan_tasks WHERE user_id = ?", {_user});
        // The day is recorded before the check for a rest day; otherwise each request on a rest
        // day would draw up the plan again.
        _db.run("UPDATE plans SET day = ? WHERE user_id = ?", {_day, _user});
        const Value& wishes = _settings["plan"];
        if (!isStudyDay(wishes["days"], _day)) return;
        int64_t minutesLeft = wishes["min"].integer();
        for (const TaskKind& kind : kTaskKinds) {
            // A task is taken while any minutes are left, even if it needs more than that. With 12
            // minutes and viriruvuruz on, the 5-minute view leaves 7, the 10-minute exercise
            // leaves -3, and nothing more is added.
            if (minutesLeft <= 0 || wishes["tasks"][kind.setting].integer() == 0) continue;
            // Only a task about a lesson needs an item. If the kind has no unfinished lesson, the
            // task is skipped and its minutes stay free for the rows below.
            const std::string itemId = kind.count == 0 ? nextLesson(kind.setting, "") : "";
            if (kind.count == 0 && itemId.empty()) continue;
            _db.run("INSERT INTO plan_tasks VALUES (NULL, ?, ?, ?, ?, ?, ?, 0)",
                    {_user, kind.setting, kind.type, itemId, kind.count, kind.minutes});
            minutesLeft -= kind.minutes;
        }
    }

    /// The first unfinished lesson that follows `after`, going round; empty when there is none.
    std::string nextLesson(const std::string& kind, const std::string& after) {
        const auto content = _call.site.contentKinds.find(kind);
        if (content == _call.site.contentKinds.end()) return {};
        std::vector<std::string> ids = content->second.ids;
        // Works on a copy, since the shared list must keep its order. With lessons A, B, C, D and
        // `after` C the copy becomes C, D, A, B; C itself is skipped below, so D is tried first.
        // If `after` is not in the list, find gives the end and the rotation changes nothing.
        std::ranges::rotate(ids, std::ranges::find(ids, after));
        for (const std::string& id : ids) {
            if (id != after && !itemState(_db, _user, id).progress.completed) return id;
        }
        return {};
    }

    // A game or training is described by its number of rounds, a lesson by the preview that its
    // kind registered in contentKinds.
    Value dataOf(const Value& task) {
        const auto content = _call.site.contentKinds.find(task["kind"].text());
        if (task["count"].integer() > 0 || content == _call.site.contentKinds.end()) {
            return Object{{"count", task["count"]}};
        }
        return content->second.preview(_call, task["item_id"].text());
    }

    void finish(const Value& task) {
        // The condition on "done" makes the reward payable once: a second call changes no row and
        // stops here.
        if (_db.run("UPDATE plan_tasks SET done = 1 WHERE id = ? AND NOT done", {task["id"]}) == 0) return;
        // Asked after the update, so the task just finished no longer counts as open. A last task
        // of 10 minutes brings 10 * 1 + 20 = 30.
        const bool last = !_db.row("SELECT 1 FROM plan_tasks WHERE user_id = ? AND NOT done", {_user});
        addZorvics(_db, _user, reward(task) + (last ? kCompletionBonus : 0));
    }

    // Borrowed from the request, so a DayPlan must not outlive it.
    Call& _call;
    Database& _db;
    UserId _user;
    int64_t _day;
    /// As the app sent them; null without a plan.
    Value _settings;
};

Reply saveSettings(Call& call, UserId user) {
    const Value settings = call.json("json");
    // Settings without a tasks object or with no minutes are turned down before anything is
    // written, so the earlier plan stays in force.
    if (!settings["plan"]["tasks"].isObject() || settings["plan"]["min"].integer() <= 0) return Object{{"done", false}};
    // Clearing the day makes the next DayPlan draw up the tasks afresh from the new settings. The
    // old tasks stay in the table until then.
    call.db.run("INSERT INTO plans VALUES (?1, ?2, NULL) ON CONFLICT DO UPDATE SET settings = ?2, day = NULL",
                {user, settings});
    return Object{{"done", true}};
}

Reply cancelPlan(Call& call) {
    // The tasks are removed by the cascade on plan_tasks.user_id, which SQLite follows only while
    // foreign keys are switched on.
    call.db.run("DELETE FROM plans WHERE user_id = ?", {call.user()});
    return Object{{"completed", true}};
}

Reply finishTask(Call& call) {
    // "type" is optional: left out, it finishes both the viewing and the doing of the lesson.
    DayPlan(call).finish(call.requiredText("post_id"), call.text("type"));
    return Object{{"result", "ok"}};
}

Reply replaceTask(Call& call) {
    return Object{{"result", DayPlan(call).replace(call.requiredText("post_id")) ? "ok" : "nothing_to_offer"}};
}

}  // namespace

void addPlan(Site& site) {
    site.db().script(R"(
        CREATE TABLE IF NOT EXISTS plans (
            user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE, settings TEXT, day INTEGER);
        CREATE TABLE IF NOT EXISTS plan_tasks (
            id INTEGER PRIMARY KEY, user_id INTEGER REFERENCES plans ON DELETE CASCADE, kind TEXT, type TEXT,
            item_id TEXT, count INTEGER, minutes INTEGER, done INTEGER);
    )");
    site.userInfoParts.emplace_back([](Call& call, Value& info) {
        info.set("plan_active", call.db.row("SELECT 1 FROM plans WHERE user_id = ?", {call.user()}).has_value());
    });
    site.get("/api/plan/get_plan.php", [](Call& call) { return DayPlan(call).report(); });
    site.post("/api/plan/settings.php", [](Call& call) { return saveSettings(call, call.user()); });
    site.get("/api/plan/cancel.php", cancelPlan);
    site.get("/api/plan/done.php", finishTask);
    site.get("/api/plan/replaceSingleTask.php", replaceTask);
    // Takes the user from the request instead of the session, but applies the same checks as the
    // app's own route.
    site.control("plan", [](Call& call) { return saveSettings(call, call.requiredInteger("user_id")); });
}

}  // namespace zorvic::service
