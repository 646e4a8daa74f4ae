/*
 * Reads the study plan from the service's JSON and writes the learner's settings back as JSON
 * text. parsePlanConfig starts from the constructor's defaults, which fix the names and order of
 * the lists, and then changes only values, so an unknown name can't enter a list. createConfigData
 * builds the request from the same struct. parsePlan keeps a task's details as JSON text, which
 * the three accessors at the end parse anew on each call.
 */
#include "model/learner/plan.h"

#include <algorithm>
#include <optional>

#include "model/json_source.h"
#include "model/reading.h"

namespace zorvic::ZorvicStructs::PersonalPlan {
namespace {

constexpr int kHighestPriority = 2;

PlanEntries entries(std::initializer_list<const char*> names, int value) {
    PlanEntries list;
    for (const char* name : names) list.emplace_back(name, value);
    return list;
}

// Sets the chosen names to 1 and leaves the rest as they were; it never switches one off. A chosen
// name that the list lacks is ignored.
void switchOn(PlanEntries& list, const std::vector<std::string>& chosen) {
    for (auto& [name, value] : list) {
        if (std::ranges::find(chosen, name) != chosen.end()) value = 1;
    }
}

JsonValue toJson(const PlanEntries& list) {
    JsonValue object = JsonValue::object();
    for (const auto& [name, value] : list) object.set(name, value);
    return object;
}

std::optional<PlanTask> parseTask(Json json) {
    PlanTask task;
    // The && chain stops at the first member that is missing or of the wrong kind. The task may be
    // half filled by then, but it is thrown away whole.
    const bool isWhole = json["type"].isString() && json["data"].isObject() &&
                         json.read("is_completed", task.isCompleted) && json.read("zorvics", task.zorvics) &&
                         json.read("task_time", task.taskTime) &&
                         json.read("task_percent_completed", task.taskPercentCompleted);
    if (!isWhole) return std::nullopt;
    task.type = taskTypeOf(json["type"].asString());
    task.data = json["data"].toString();
    return task;
}

}  // namespace

PlanTaskType taskTypeOf(const std::string& text) {
    // The names stand in the order of the enumerators from ViriruvuruzView to Test: "duel" is at
    // index 7, and Duel is 1 + 7 = 8. A new name has to keep the two in step.
    static constexpr std::string_view kTypes[] = {"viriruvuruz_view", "viriruvuruz_do", "grammar_view", "grammar_do",
                                                  "audiozorvic",      "words",          "pieces",       "duel",
                                                  "dadodaz",          "vocabulary",     "translate",    "dezozave",
                                                  "crossword",        "dialogs",        "podcast",      "test"};
    // ExerciseUrl is 18 while Test is 16, so it doesn't continue the run of the table and is
    // matched by itself.
    if (text == "exercise_url") return PlanTaskType::ExerciseUrl;
    return codeOf(kTypes, text, PlanTaskType::ViriruvuruzView, PlanTaskType::Unknown);
}

PlanConfig::PlanConfig()
    : accent(entries({"uk", "us", "au", "ir"}, 0)),
      interest(entries({"interview", "speech", "tv-show", "cartoons", "how-to", "movies", "news", "songs"}, 0)),
      goals(entries({"read", "write", "listening", "speak", "dictionary"}, 1)),
      tasks(entries({"viriruvuruz", "grammar", "audiozorvic", "vitamin", "words", "duel", "dadodaz", "pieces",
                     "vocabulary", "translate", "dezozave", "crossword", "dialogs", "podcast"},
                    0)),
      days(entries({"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}, 0)) {
    switchOn(tasks, {"viriruvuruz", "grammar"});
}

PlanConfig parsePlanConfig(Json json) {
    PlanConfig config;
    // Anything but an object yields the defaults untouched.
    if (!json.isObject()) return config;
    json.read("min", config.min);
    json.read("level", config.level);
    json.read("showMentorPanel", config.showMentorPanel);
    json.read("show_additional_params", config.showAdditionalParams);
    switchOn(config.accent, json["accent"].strings());
    switchOn(config.interest, json["interest"].strings());
    switchOn(config.tasks, json["tasks"].strings());
    switchOn(config.days, json["days"].strings());
    for (auto& [name, priority] : config.goals) {
        json["goals"].read(name, priority);
        // A priority outside 0 to 2 falls back to 0 rather than to the nearest bound, so 3 becomes
        // 0, not 2.
        if (priority < 0 || priority > kHighestPriority) priority = 0;
    }

    const Json other = json["other"];
    config.gender = other["gender"].asInt();
    config.userSettingsDay = other["user_settings_day"].asInt();
    config.userSettingsMonth = other["user_settings_month"].asInt();
    config.userSettingsYear = other["user_settings_year"].asInt();
    return config;
}

// The minutes go inside "plan" with the lists, while the level and the goal stand beside it.
// parsePlanConfig doesn't fill goalPlan, so it is 4 unless a caller has set it. The two show flags
// aren't sent.
std::string createConfigData(const PlanConfig& config) {
    const JsonValue plan = JsonValue::object({{"accent", toJson(config.accent)},
                                              {"interest", toJson(config.interest)},
                                              {"goals", toJson(config.goals)},
                                              {"tasks", toJson(config.tasks)},
                                              {"days", toJson(config.days)},
                                              {"min", config.min}});
    const JsonValue other = JsonValue::object({{"gender", config.gender},
                                               {"user_settings_month", config.userSettingsMonth},
                                               {"user_settings_day", config.userSettingsDay},
                                               {"user_settings_year", config.userSettingsYear}});
    return JsonValue::object(
               {{"plan", plan}, {"level", config.level}, {"goal_plan", config.goalPlan}, {"other", other}})
        .toString();
}

Plan parsePlan(Json array) {
    Plan plan;
    for (Json element : array.elements()) {
        // A task that isn't whole is skipped, and the others keep their order.
        if (auto task = parseTask(element)) plan.tasks.push_back(std::move(*task));
    }
    return plan;
}

std::string getTitleFromTaskData(const std::string& data) {
    return JsonSource(data)["title"].asString();
}

std::string getUrlFromTaskData(const std::string& data) {
    return JsonSource(data)["url"].asString();
}

int getCountFromTaskData(const std::string& data) {
    return JsonSource(data)["count"].asInt();
}

}  // namespace zorvic::ZorvicStructs::PersonalPlan
