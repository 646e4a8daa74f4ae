/*
 * Starts the app and carries it through the background and back. At launch the singletons and
 * modules are set up first, then the services start, the screens are built, and the user is
 * requested. Work that needs a fresh user sits in the two callbacks given to refreshUser, one for
 * launch and one for a return to the foreground. The _delegate member serves as the app delegate
 * for as long as this object lives.
 */
#include "app/main_application.h"

#include "account/feedback/feedback_helper.h"
#include "account/goals/goal_manager.h"
#include "account/plan/personal_plan_api_manager.h"
#include "app/modules.h"
#include "app/sync_helper.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/random.h"
#include "core/analytics/analytics_helper.h"
#include "core/analytics/id_helper.h"
#include "core/api/account_generation.h"
#include "core/cache/cache_manager.h"
#include "core/config/parameters_manager.h"
#include "core/config/time_manager.h"
#include "core/connection/connection_status_helper.h"
#include "core/downloads/http_request_progress.h"
#include "core/localization/localization_api_manager.h"
#include "core/platform/network.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/net/http_client.h"
#include "engine/scene/stage.h"
#include "engine/storage/paths.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "ui/navigation/scene_manager.h"

namespace zorvic {
namespace {

constexpr int kHttpTimeoutSeconds = 300;
// What features put here is good for one run only.
constexpr const char* kOldFolders[] = {"zorvicBattleCache/", "zorvicEnglishWordsCache/", "testsCache/"};

// The connectivity check asks for the user too. If its reply changes the language, this one is outdated, and the
// steps that wait for it would never run: so it is asked for again.
void refreshUser(void (*onRefreshed)()) {
    // The generation is taken before the request goes out. A plain failure leaves it current, so
    // there is no retry; only a change under a signed-in user asks again, with a new generation.
    const auto onError = [onRefreshed, generation = AccountGeneration()] {
        if (!generation.isCurrent() && isSignedIn()) refreshUser(onRefreshed);
    };
    ZorvicEnglishAPIManager::getInstance()->requestUserInfo(onRefreshed, onError, currentUserId());
}

void onUserRefreshedAtStart() {
    GoalManager::getInstance()->requestDataFromServer();
    if (currentUser().planActive) PersonalPlanAPIManager::getInstance()->silentUpdatePlan();
    VideoDictionaryAPIManager::getInstance()->requestUserWords();
    VideoDictionaryAPIManager::getInstance()->requestDictionaryPhrases();
    FeedbackHelper::sendUnsendedFeedback();
    // Guests stop here: cookies, sync and the customer id are for a signed-in user.
    if (!isSignedIn()) return;
    CookiesHelper::flushCookies();
    SyncHelper::startSync();
    AnalyticsHelper::identifyExponeaCustomer(std::to_string(currentUserId()));
}

// Unlike at launch, dictionary phrases, unsent feedback and the analytics customer id are left
// out.
void onUserRefreshedInForeground() {
    if (currentUser().planActive) PersonalPlanAPIManager::getInstance()->silentUpdatePlan();
    GoalManager::getInstance()->requestDataFromServer();
    VideoDictionaryAPIManager::getInstance()->requestUserWords();
    if (!isSignedIn()) return;
    CookiesHelper::flushCookies();
    SyncHelper::startSync();
}

}  // namespace

MainApplication::MainApplication() {
    setAppDelegate(&_delegate);
}

MainApplication::~MainApplication() {
    // Cleared here because _delegate is destroyed right after this body.
    setAppDelegate(nullptr);
}

bool MainApplication::applicationDidFinishLaunching() {
    Random::seed(Clock::now());
    // Workers read the user and the language, and must not be the ones to load them.
    ZorvicEnglishAPIManager::getInstance();
    LocalizationAPIManager::getInstance();
    // startQVApplication builds the first screen, so the modules must have registered theirs by
    // then.
    registerModules();
    startQVApplication();
    return true;
}

void MainApplication::startQVApplication() {
    // Comes before the requests below, which should run with these timeouts.
    HttpClient::setTimeouts(kHttpTimeoutSeconds, kHttpTimeoutSeconds);
    AnalyticsHelper::setCurrentUserID();
    AnalyticsHelper::initAnalyticsSDKs();
    CacheManager::init();
    // Done before the screens are built, as their features may write here again.
    for (const char* folder : kOldFolders) files::removeTree(Paths::writable() + folder);

    ConnectionStatusHelper::checkConnectionSync();
    HttpRequestProgress::getInstance()->resumeDownload();
    TimeManager::getInstance()->requestTime();
    ParametersManager::getInstance()->requestParameters();

    // The screens do not wait for the user requested below.
    _delegate.rebuildScreens();

    LocalizationAPIManager::getInstance()->requestLanguagesList();
    if (!isSignedIn()) IDHelper::sendIds();
    refreshUser(onUserRefreshedAtStart);
    GoalManager::getInstance()->addPeriodicWeekGoalIfNeed();
}

void MainApplication::applicationDidEnterBackground() {
    SceneManager::applicationDidEnterBackground();
    HttpRequestProgress::getInstance()->stopAllDownloads();
    // Stopped last, and started again on return before the scenes are told, so SceneManager gets
    // both calls while the loop is on.
    Stage::stopFrameLoop();
}

void MainApplication::applicationWillEnterForeground() {
    ConnectionStatusHelper::checkConnectionSync();
    HttpRequestProgress::getInstance()->resumeDownload();
    TimeManager::getInstance()->requestTime();
    LocalizationAPIManager::getInstance()->requestLanguagesList();
    ParametersManager::getInstance()->requestParameters();
    GoalManager::getInstance()->addPeriodicWeekGoalIfNeed();
    refreshUser(onUserRefreshedInForeground);

    Stage::startFrameLoop();
    SceneManager::applicationWillEnterForeground();
}

}  // namespace zorvic
