/*
 * Puts the core's process-wide singletons into a known state before each test, with a mock in
 * place of the app and a loopback server in place of the service. The settings, the language
 * answer and the app are set first, so the managers see them while they are initialised. Tests
 * derive from the fixture and switch accounts through its sign-in helpers, which bypass the
 * network.
 */
#pragma once

#include "base/settings.h"
#include "core/api/account_generation.h"
#include "core/app_delegate.h"
#include "core/cache/cache_manager.h"
#include "core/config/time_manager.h"
#include "core/connection/connection_status_helper.h"
#include "core/downloads/http_request_progress.h"
#include "core/localization/localization_api_manager.h"
#include "core/media/audio_player.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/storage/key_values.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace zorvic {

// The fixture holds it as a `NiceMock`, so calls that a test does not expect pass without a
// warning.
class MockAppDelegate : public AppDelegate {
public:
    MOCK_METHOD(void, resetFeatures, (), (override));
    MOCK_METHOD(void, reloadFeatures, (), (override));
    MOCK_METHOD(void, startSync, (), (override));
    MOCK_METHOD(void, uploadOfflineRecords, (), (override));
    MOCK_METHOD(void, rebuildScreens, (), (override));
    MOCK_METHOD(void, showSignInScreen, (), (override));
    MOCK_METHOD(void, updateBurgerMenu, (), (override));
    MOCK_METHOD(void, showMinVersionPopup, (const std::string&), (override));
    MOCK_METHOD(void, showPopup, (Node*), (override));
    MOCK_METHOD(void, updateOrientation, (), (override));
    MOCK_METHOD(bool, openStoredLink, (), (override));
};

// The core as on a first start on a Russian device: a guest, an empty cache, and `server` as the service, which does
// not count as reachable yet. All of it is inline, because the support library lies below the core.
class CoreTest : public EngineTest {
protected:
    CoreTest() {
        settings().baseUrl = server.url();
        java.answer("getLanguageInfo", "ru_RU");
        setAppDelegate(&app);
        KeyValues::reload();
        *TimeManager::getInstance() = {};
        ZorvicEnglishAPIManager::getInstance()->initManager();
        LocalizationAPIManager::getInstance()->initManager();
        CacheManager::init();
        HttpRequestProgress::getInstance()->init();
        ConnectionStatusHelper::setDisconnectState();
    }

    // Runs before the members are destroyed, so the server and the app still exist while downloads
    // wind down. The app is detached last, so the core keeps no pointer to a destroyed mock.
    ~CoreTest() override {
        AudioPlayer::releaseAll();
        cancelDownloads();
        setAppDelegate(nullptr);
    }

    // Waits after the stop requests until nothing is running, so that no download carries over
    // into the next test.
    static void cancelDownloads() {
        HttpRequestProgress* downloads = HttpRequestProgress::getInstance();
        for (const auto& request : downloads->getActiveDownloadQueue()) downloads->stopDownload(request._file);
        settleUntil([downloads] { return !downloads->isRunning(); });
    }

    // As a user-info reply would, but in memory only.
    static void signInAs(const std::string& userInfoJson) {
        ZorvicEnglishAPIManager* users = ZorvicEnglishAPIManager::getInstance();
        users->setUserInfo(users->getParsedUserInfo(userInfoJson));
        AccountGeneration::advance();
    }
    static void signIn(int userId) { signInAs(R"({"email_confirmed": true, "id": )" + std::to_string(userId) + "}"); }
    static void signOut() { signInAs("{}"); }

    testing::NiceMock<MockAppDelegate> app;
    LoopbackServer server;
};

}  // namespace zorvic
