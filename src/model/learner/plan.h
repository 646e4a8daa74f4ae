#pragma once

// The personal study plan: its settings and the day's tasks.

#include <string>
#include <utility>
#include <vector>

#include "base/json.h"

namespace zorvic::ZorvicStructs::PersonalPlan {

// Named values in a fixed order. Only the values ever change.
using PlanEntries = std::vector<std::pair<std::string, int>>;

struct PlanConfig {
    PlanConfig();

    int gender = 1;
    int userSettingsDay = 1;
    int userSettingsMonth = 0;
    int userSettingsYear = 1900;
    // 1 to 5; 0 while not set.
    int level = 0;
    // Minutes a day.
    int min = 60;
    // 1 travel, 2 work, 3 study, 4 self-development, 5 books and films, 6 relocation.
    int goalPlan = 4;
    // An entry is 1 when chosen, except in `goals`, where it is a priority from 0 to 2.
    PlanEntries accent;
    PlanEntries interest;
    PlanEntries goals;
    PlanEntries tasks;
    PlanEntries days;
    bool showAdditionalParams = false;
    bool showMentorPanel = false;

    bool operator==(const PlanConfig&) const = default;
};

enum class PlanTaskType {
    Unknown,
    ViriruvuruzView,
    ViriruvuruzDo,
    GrammarView,
    GrammarDo,
    Audiozorvic,
    Words,
    Pieces,
    Duel,
    Dadodaz,
    Vocabulary,
    Translate,
    Dezozave,
    Crossword,
    Dialogs,
    Podcast,
    Test,
    ExerciseUrl = 18,
};

// By the service's name for it.
PlanTaskType taskTypeOf(const std::string& text);

struct PlanTask {
    PlanTaskType type = PlanTaskType::Unknown;
    bool isCompleted = false;
    int zorvics = 0;
    int taskTime = 0;
    int taskPercentCompleted = 0;
    // Counted on the device since the plan was read.
    int stepsDone = 0;
    // JSON text, for the accessors below and the preview reader of the task's type.
    std::string data;
};

struct Plan {
    int percentCompleted = 0;
    int completeBonus = 0;
    std::vector<PlanTask> tasks;
};

// The service sends the settings in one shape and takes them in another: these two are not each other's inverse.
PlanConfig parsePlanConfig(Json json);
std::string createConfigData(const PlanConfig& config);

// Drops a task that lacks any member. The totals are not in the array, and stay 0.
Plan parsePlan(Json array);

std::string getTitleFromTaskData(const std::string& data);
std::string getUrlFromTaskData(const std::string& data);
int getCountFromTaskData(const std::string& data);

}  // namespace zorvic::ZorvicStructs::PersonalPlan
