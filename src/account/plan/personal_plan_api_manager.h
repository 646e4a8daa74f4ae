#pragma once

#include <string>

#include "core/api/api_request.h"
#include "model/learner/plan.h"

namespace zorvic {

using PlanTaskType = ZorvicStructs::PersonalPlan::PlanTaskType;

// The client of the learner's study plan, which it keeps in memory only. Exercises ask it whether they are among
// today's tasks and count their steps towards them. A screen passes guarded callbacks. UI thread.
class PersonalPlanAPIManager {
public:
    static PersonalPlanAPIManager* getInstance();

    // Forgets the plan and whoever waits for it.
    void reset();

    // At most one plan request is under way. Its reply answers the last caller who was not silent.
    void requestPlan(OnDone onSuccess, OnError onError, bool silent = false);
    void silentUpdatePlan();
    // Succeeds when the settings are accepted and the new plan has arrived.
    void requestPlanWithConfig(const ZorvicStructs::PersonalPlan::PlanConfig& config, OnDone onSuccess,
                               OnError onError);
    void requestCancelPlan(OnDone onSuccess, OnError onError);
    // These two leave the plan in memory as it is.
    void requestSendTaskFinished(const std::string& postId, PlanTaskType type, OnDone onSuccess = {},
                                 OnError onError = {});
    void requestReplaceTask(PlanTaskType type, const std::string& postId, OnDone onSuccess, OnError onError);

    // An empty id asks about any task of the type.
    bool isTaskExistInPersonalPlan(PlanTaskType type, const std::string& postId = {}) const;
    // An empty id asks whether all tasks of the type are done, as they are when there is none.
    bool isTaskExistInPersonalPlanAndCompleted(PlanTaskType type, const std::string& postId = {}) const;
    // False exactly when an unfinished task of the type is left.
    bool isNeedIgnoreTask(PlanTaskType type) const;
    // Counts on the device only, until the next plan arrives.
    void taskProcessStep(PlanTaskType type);

    ZorvicStructs::PersonalPlan::PlanConfig planConfig;
    ZorvicStructs::PersonalPlan::Plan plan;
    // Set by the plan's and the homework's cards: the exercise then offers the way back to them.
    bool isOpenedFromPlan = false;

private:
    void onPlanReply(bool succeeded);
    bool initPlanData(Json reply);

    OnDone _planCallback;
    OnError _planErrorCallback;
    bool _isPlanRequestInProgress = false;
    int _resets = 0;
};

}  // namespace zorvic
