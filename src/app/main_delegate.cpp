/*
 * Passes calls from the core, which sees this class as an AppDelegate, on to the feature managers
 * and SceneManager. It keeps no state of its own, so the effect of a call lies in those managers.
 */
#include "app/main_delegate.h"

#include "account/goals/goal_manager.h"
#include "account/plan/personal_plan_api_manager.h"
#include "app/sync_helper.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "features/feed/mailings/vitamins_api_manager.h"
#include "features/feed/new_content/new_content_manager.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "ui/navigation/scene_manager.h"

namespace zorvic {

// Only clears; asking for the dictionary's data again is left to reloadFeatures, which
// switchToNewUser calls after its reset.
void MainDelegate::resetFeatures() {
    GoalManager::getInstance()->clear();
    VideoDictionaryAPIManager::getInstance()->resetManager();
    videoExercises().resetManager();
    VitaminsAPIManager::getInstance()->resetManager();
    NewContentManager::getInstance()->resetManager();
    PersonalPlanAPIManager::getInstance()->reset();
}

void MainDelegate::reloadFeatures() {
    VideoDictionaryAPIManager::getInstance()->requestUserWords();
    VideoDictionaryAPIManager::getInstance()->requestDictionaryPhrases();
}

void MainDelegate::startSync() {
    SyncHelper::startSync();
}

void MainDelegate::uploadOfflineRecords() {
    // Sends without asking for a sync afterwards, which startSync does once its own send is done.
    videoExercises().sendOfflineProgress();
    GoalManager::getInstance()->sendDataToServer(true);
}

void MainDelegate::rebuildScreens() {
    // The base scene is set up anew first, so that the first scene does not load over the old one.
    SceneManager::initBaseScene();
    SceneManager::loadFirstScene();
}

void MainDelegate::showSignInScreen() {
    SceneManager::loadScene(SceneType::LoginStart);
}

void MainDelegate::updateBurgerMenu() {
    SceneManager::updateBurgerMenu();
}

void MainDelegate::showMinVersionPopup(const std::string& version) {
    SceneManager::showMinVersionPopup(version);
}

void MainDelegate::showPopup(Node* popup) {
    SceneManager::showPopup(popup);
}

void MainDelegate::updateOrientation() {
    SceneManager::updateOrientation();
}

bool MainDelegate::openStoredLink() {
    return SceneManager::loadSceneFromOpenURL().handled;
}

}  // namespace zorvic
