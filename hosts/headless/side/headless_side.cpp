/*
 * Stands in for the Java side while the driver runs, and records the app's calls to it and the
 * addresses of its requests. Connectivity checks are answered by a real fetch, or with nothing
 * while offline.
 */
#include "hosts/headless/side/headless_side.h"

#include "core/platform/java_classes.h"
#include "engine/net/http_client.h"
#include "hosts/common/fetch_now.h"
#include "hosts/headless/side/stepped_player.h"

namespace zorvic {
namespace {

// With a device's short time-out, a busy machine would send the app offline by chance.
constexpr int kProbeSeconds = 60;

bool isWorthRecording(std::string_view method) {
    return !method.starts_with("get") && !method.starts_with("is") && method != "drawFrame" &&
           method != "onCookiesChanged";
}

}  // namespace

HeadlessSide::HeadlessSide(DeviceProfile device) : JavaSide(std::move(device)) {
    on(Java::kConnectivity, "checkConnection",
       [this](const std::string& url) { return isOnline() ? fetchNow(url, kProbeSeconds).value_or("") : ""; });
    // The observer owns a copy of the base address and takes the lock, so that reading the record
    // cannot clash with a send.
    HttpClient::setSendObserver([this, base = this->device().baseUrl](const HttpRequest& request) {
        const std::lock_guard lock(_mutex);
        _sentTargets.push_back(request.url.substr(request.url.starts_with(base) ? base.size() : 0));
    });
}

HeadlessSide::~HeadlessSide() {
    // The observer holds `this`, so it must be gone before the members are.
    HttpClient::setSendObserver({});
}

std::optional<Java::Value> HeadlessSide::invoke(const Java::Call& call) {
    if (isWorthRecording(call.method)) {
        // The lock ends with this block. Held during the call below, it would block a handler that
        // reads calls().
        const std::lock_guard lock(_mutex);
        _calls.push_back(describe(call));
    }
    return JavaSide::invoke(call);
}

std::vector<std::string> HeadlessSide::calls() const {
    const std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<std::string> HeadlessSide::sentTargets() const {
    const std::lock_guard lock(_mutex);
    return _sentTargets;
}

void HeadlessSide::forget() {
    const std::lock_guard lock(_mutex);
    _sentTargets.clear();
    _calls.clear();
}

std::unique_ptr<MediaPlayer> HeadlessSide::createPlayer(bool) {
    return std::make_unique<SteppedPlayer>(device().dataFolder + "/streams/");
}

}  // namespace zorvic
