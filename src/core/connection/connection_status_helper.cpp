/*
 * Keeps the last known answer in one flag and starts the work that depends on it. The blocking
 * probe and the asynchronous one both end in connectEventInner or disconnectEvent, which run after
 * every probe, not just when the state changes.
 */
#include "core/connection/connection_status_helper.h"

#include <atomic>

#include "base/json.h"
#include "core/app_delegate.h"
#include "core/config/time_manager.h"
#include "core/downloads/http_request_progress.h"
#include "core/platform/network.h"
#include "core/user/zorvic_english_api_manager.h"

namespace zorvic::ConnectionStatusHelper {
namespace {

std::atomic<bool> isConnect = false;
std::atomic<bool> isAsyncCheckNow = false;

void finishAsyncCheck(bool reachable) {
    // Cleared first, so the work that follows can start a new probe.
    isAsyncCheckNow = false;
    reachable ? connectEventInner() : disconnectEvent();
}

}  // namespace

bool isInternetConnected() {
    if (!isConnect) checkConnectionAsync();
    return isConnect;
}

bool isWiFi() {
    return ConnectionStatusNativeHelper::isWiFi();
}

void checkConnectionSync() {
    // A captive portal answers too, but not in JSON.
    const std::string answer =
        ConnectionStatusNativeHelper::checkConnectionSync(BaseUrlHelper::getBaseUrl() + "/api/server.php");
    JsonValue::parse(answer) ? connectEventInner() : disconnectEvent();
}

void checkConnectionAsync() {
    // Tests and sets in one step. Both callbacks below must reach finishAsyncCheck, or the flag
    // would stay set and block every later asynchronous probe.
    if (isAsyncCheckNow.exchange(true)) return;
    TimeManager::getInstance()->requestTime([] { finishAsyncCheck(true); }, [] { finishAsyncCheck(false); });
}

void connectEvent() {
    checkConnectionSync();
}

void disconnectEvent() {
    // Set before the downloads stop, so anything this triggers already sees the service as
    // unreachable.
    setDisconnectState();
    HttpRequestProgress::getInstance()->stopAllDownloads();
}

void connectEventInner() {
    isConnect = true;
    HttpRequestProgress::getInstance()->resumeDownload();
    // The offline records wait for a successful user request; if it fails, they are left for a
    // later probe.
    ZorvicEnglishAPIManager::getInstance()->requestUserInfo([] { appDelegate().uploadOfflineRecords(); }, {},
                                                            currentUserId());
}

void setDisconnectState() {
    isConnect = false;
}

}  // namespace zorvic::ConnectionStatusHelper
