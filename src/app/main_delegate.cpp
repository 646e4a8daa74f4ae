#include "app/main_delegate.h"

#include "account/goals/goal_manager.h"
#include "account/plan/personal_plan_api_manager.h"
#include "app/sync_helper.h"

namespace zorvic {

void MainDelegate::resetFeatures() {
    GoalManager::getInstance()->clear();
    PersonalPlanAPIManager::getInstance()->reset();
}

void MainDelegate::startSync() {
    SyncHelper::startSync();
}

void MainDelegate::uploadOfflineRecords() {
    GoalManager::getInstance()->sendDataToServer(true);
}

}  // namespace zorvic
