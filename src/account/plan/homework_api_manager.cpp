/*
 * Asks the service for lessons with their homework and turns the JSON reply into plain structures.
 * Each lesson hands its homework to the public task parser, which maps the type of each task and
 * leaves out those it cannot place. The result goes straight to the caller's callback, so no state
 * is shared between requests.
 */
#include "account/plan/homework_api_manager.h"

namespace zorvic {
namespace {

using HomeworkLesson = HomeworkAPIManager::HomeworkLesson;
using HomeworkTask = HomeworkAPIManager::HomeworkTask;
using ZorvicStructs::PersonalPlan::PlanTaskType;

constexpr int kCompletedLessonsWanted = 500;

// Four names share the type ExerciseUrl and do not reach the plan's own mapping, which handles the
// rest. For example, "teacher" gives ExerciseUrl.
PlanTaskType homeworkTypeOf(const std::string& text) {
    const bool isWebPage = text == "collection" || text == "teacher" || text == "vitamin" || text == "directory";
    return isWebPage ? PlanTaskType::ExerciseUrl : ZorvicStructs::PersonalPlan::taskTypeOf(text);
}

HomeworkTask parseTask(Json json) {
    HomeworkTask task;
    json.read("lesson_template_id", task.lessonTemplateId);
    json.read("lesson_num", task.lessonNum);
    json.read("slug", task.slug);
    json.read("title_ru", task.titleRu);
    json.read("task_percent_completed", task.taskPercentCompleted);
    json.read("is_completed", task.isCompleted);
    json.read("preview_img", task.previewImg);
    json.read("exercise_id", task.exerciseId);
    json.read("exercise_url", task.exerciseUrl);
    json.read("type_title", task.typeTitle);
    task.type = homeworkTypeOf(json["type"].asString());
    task.json = json.toString();
    return task;
}

HomeworkLesson parseLesson(Json json) {
    HomeworkLesson lesson;
    json.read("lesson_id", lesson.lessonId);
    json.read("lesson_status", lesson.lessonStatus);
    json.read("lesson_num", lesson.lessonNum);
    json.read("level", lesson.level);
    json.read("lesson_title", lesson.lessonTitle);
    json.read("lesson_theme", lesson.lessonTheme);
    json.read("homework_url", lesson.homeworkUrl);
    json.read("level_title", lesson.levelTitle);
    // Uses the filtering parser, so a lesson may end up with fewer tasks than the reply listed, or
    // with none.
    lesson.tasks = HomeworkAPIManager::parseTasks(json["homework"]);
    return lesson;
}

}  // namespace

HomeworkAPIManager* HomeworkAPIManager::getInstance() {
    static HomeworkAPIManager instance;
    return &instance;
}

void HomeworkAPIManager::requestHomework(std::function<void(std::vector<HomeworkLesson>)> onSuccess, OnError onError) {
    // An array counts as success even when it is empty; a reply of another shape calls onError.
    fetchJson(
        ApiRequest("/api2/mentorsUsers/homework").param("count_completed", kCompletedLessonsWanted),
        [=](Json reply) { reply.isArray() ? callIfSet(onSuccess, reply.map(parseLesson)) : callIfSet(onError); },
        onError);
}

std::vector<HomeworkTask> HomeworkAPIManager::parseTasks(Json array) {
    std::vector<HomeworkTask> tasks = array.map(parseTask);
    // Runs after the types are mapped, and keeps the order: of tasks typed "teacher", an unknown
    // name and "directory", the first and third remain.
    std::erase_if(tasks, [](const HomeworkTask& task) { return task.type == PlanTaskType::Unknown; });
    return tasks;
}

}  // namespace zorvic
