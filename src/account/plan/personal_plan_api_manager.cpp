/*
 * Fetches, changes and cancels the study plan through the service and answers questions about the
 * tasks of the copy in memory. A plan reply is checked against the reset counter, parsed into the
 * public fields, and then reported to the waiting callbacks. Changing the settings ends in an
 * ordinary plan request, so it follows the same path. The queries and the step counter work on the
 * task list in memory and send nothing.
 */
#include "account/plan/personal_plan_api_manager.h"

#include <algorithm>

#include "model/content/grammar.h"
#include "model/content/podcast.h"
#include "model/content/translation.h"
#include "model/content/video_exercise.h"

namespace zorvic {
namespace {

using namespace ZorvicStructs;
using PersonalPlan::PlanTask;
using enum PlanTaskType;

bool isVideo(PlanTaskType type) {
    return type == ViriruvuruzView || type == ViriruvuruzDo;
}
bool isGrammar(PlanTaskType type) {
    return type == GrammarView || type == GrammarDo;
}

bool isCounted(PlanTaskType type) {
    return type == Audiozorvic || type == Pieces || type == Duel || type == Dadodaz || type == Vocabulary;
}

// Empty for the kinds of task that are about no one lesson.
std::string lessonIdOf(const PlanTask& task) {
    if (isVideo(task.type)) return ViriruvuruzStructs::parseViriruvuruzPreview(task.data).syncInfo.id;
    if (isGrammar(task.type)) return GrammarStructs::parseExercisePreview(task.data).syncInfo.id;
    if (task.type == Translate) return TranslateStructs::parseTranslatePreview(task.data).syncInfo.id;
    if (task.type == Podcast) return PodcastStructs::parsePodcastPreview(task.data).syncInfo.id;
    return {};
}

}  // namespace

PersonalPlanAPIManager* PersonalPlanAPIManager::getInstance() {
    static auto* const instance = new PersonalPlanAPIManager;
    return instance;
}

void PersonalPlanAPIManager::reset() {
    planConfig = {};
    plan = {};
    _planCallback = nullptr;
    _planErrorCallback = nullptr;
    _isPlanRequestInProgress = false;
    // Marks replies to requests sent before the reset as outdated. Without it, the old plan would
    // come back, and its reply would answer callers who asked after the reset.
    ++_resets;
}

void PersonalPlanAPIManager::requestPlan(OnDone onSuccess, OnError onError, bool silent) {
    // A silent request leaves the waiting callbacks alone. One that is not silent replaces them,
    // so an earlier caller still waiting hears nothing.
    if (!silent) {
        _planCallback = std::move(onSuccess);
        _planErrorCallback = std::move(onError);
    }
    // The callbacks are stored above this line, so a caller who arrives while a request is under
    // way is still served by its reply.
    if (std::exchange(_isPlanRequestInProgress, true)) return;
    fetchJson(
        ApiRequest("/api/plan/get_plan.php").param("silent", silent),
        [this, resets = _resets](Json reply) {
            // The counter is compared before parsing, so an outdated reply changes neither the
            // plan nor the flag: sent at 0 and answered at 1, it is dropped.
            if (resets == _resets) onPlanReply(initPlanData(reply));
        },
        [this, resets = _resets] {
            if (resets == _resets) onPlanReply(false);
        });
}

void PersonalPlanAPIManager::silentUpdatePlan() {
    requestPlan({}, {}, true);
}

void PersonalPlanAPIManager::onPlanReply(bool succeeded) {
    // The flag and both callbacks are cleared before the call, so a callback may itself request
    // the plan again without its new callbacks being wiped out.
    _isPlanRequestInProgress = false;
    const OnDone onSuccess = std::exchange(_planCallback, nullptr);
    const OnError onError = std::exchange(_planErrorCallback, nullptr);
    callIfSet(succeeded ? onSuccess : onError);
}

bool PersonalPlanAPIManager::initPlanData(Json reply) {
    if (!reply.isObject()) return false;
    const bool hasSettings = reply["params"].isObject();
    if (hasSettings) planConfig = PersonalPlan::parsePlanConfig(reply["params"]);
    plan = PersonalPlan::parsePlan(reply["plan"]);
    // Without a task array the reply still succeeds if it brought settings, but the percentage and
    // the bonus are not read.
    if (!reply["plan"].isArray()) return hasSettings;
    reply.read("percent_completed", plan.percentCompleted);
    reply.read("complete_bonus", plan.completeBonus);
    return true;
}

void PersonalPlanAPIManager::requestPlanWithConfig(const PersonalPlan::PlanConfig& config, OnDone onSuccess,
                                                   OnError onError) {
    fetchJson(
        ApiRequest("/api/plan/settings.php").field("json", PersonalPlan::createConfigData(config)),
        [=, this](Json reply) { reply["done"].asBool() ? requestPlan(onSuccess, onError) : callIfSet(onError); },
        onError);
}

void PersonalPlanAPIManager::requestCancelPlan(OnDone onSuccess, OnError onError) {
    const auto onReply = [=, this](Json reply) {
        // The local plan goes only once the service has confirmed, so a refusal leaves it in
        // place.
        if (!reply["completed"].asBool()) return callIfSet(onError);
        planConfig = {};
        plan = {};
        callIfSet(onSuccess);
    };
    fetchJson(ApiRequest("/api/plan/cancel.php"), onReply, onError);
}

void PersonalPlanAPIManager::requestSendTaskFinished(const std::string& postId, PlanTaskType type, OnDone onSuccess,
                                                     OnError onError) {
    ApiRequest request("/api/plan/done.php");
    request.withoutSuffix().param("post_id", postId);
    if (type == ViriruvuruzView) request.param("type", "viriruvuruz_view");
    if (type == GrammarDo) request.param("type", "grammar_do");
    fetch(request, [=](const HttpResponse& response) { callIfSet(response.isOk() ? onSuccess : onError); });
}

void PersonalPlanAPIManager::requestReplaceTask(PlanTaskType type, const std::string& postId, OnDone onSuccess,
                                                OnError onError) {
    ApiRequest request("/api/plan/replaceSingleTask.php");
    request.param("post_id", postId);
    // Viewing and doing share one name here, unlike in requestSendTaskFinished, which names just
    // one type of each pair.
    if (isVideo(type)) request.param("type", "videozorvic");
    if (isGrammar(type)) request.param("type", "grammar");
    fetchJson(
        request, [=](Json reply) { callIfSet(reply["result"].asString() == "ok" ? onSuccess : onError); }, onError);
}

bool PersonalPlanAPIManager::isTaskExistInPersonalPlan(PlanTaskType type, const std::string& postId) const {
    return std::ranges::any_of(plan.tasks, [&](const PlanTask& task) {
        return task.type == type && (postId.empty() || lessonIdOf(task) == postId);
    });
}

bool PersonalPlanAPIManager::isTaskExistInPersonalPlanAndCompleted(PlanTaskType type, const std::string& postId) const {
    // The two kinds of question differ when nothing matches: with no task of the type, an empty id
    // gives true, while an id gives false.
    if (postId.empty()) return isNeedIgnoreTask(type);
    return std::ranges::any_of(plan.tasks, [&](const PlanTask& task) {
        return task.type == type && task.isCompleted && lessonIdOf(task) == postId;
    });
}

bool PersonalPlanAPIManager::isNeedIgnoreTask(PlanTaskType type) const {
    return std::ranges::all_of(plan.tasks,
                               [type](const PlanTask& task) { return task.type != type || task.isCompleted; });
}

void PersonalPlanAPIManager::taskProcessStep(PlanTaskType type) {
    // A step goes to the first unfinished task of the type, so two tasks of one type fill up one
    // after the other.
    const auto task =
        std::ranges::find_if(plan.tasks, [type](const PlanTask& one) { return one.type == type && !one.isCompleted; });
    if (task == plan.tasks.end()) return;
    if (isCounted(type)) {
        const int count = PersonalPlan::getCountFromTaskData(task->data);
        // Worked out before stepsDone changes, or the step would count twice. With a count of 3,
        // the step from 1 to 2 leaves the task open and the one from 2 to 3 completes it; min
        // keeps stepsDone from passing the count.
        task->isCompleted = task->stepsDone + 1 >= count;
        task->stepsDone = std::min(task->stepsDone + 1, count);
    } else if (type == Words || type == Dezozave) {
        task->isCompleted = true;
    }
}

}  // namespace zorvic
