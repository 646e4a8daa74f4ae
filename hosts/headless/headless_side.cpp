/*
 * Records calls made to the Java side before passing them on to JavaSide, and supplies stepped
 * players. The record is shared between threads, so reading, adding and clearing all take the same
 * mutex.
 */
#include "hosts/headless/headless_side.h"

#include "hosts/headless/stepped_player.h"

namespace zorvic {
namespace {

// Plain prefixes decide, so a method that changes something must not have a name starting with
// "get" or "is", or it would be missing from the record.
bool isWorthRecording(std::string_view method) {
    return !method.starts_with("get") && !method.starts_with("is") && method != "drawFrame" &&
           method != "onCookiesChanged";
}

}  // namespace

HeadlessSide::HeadlessSide(DeviceProfile device) : JavaSide(std::move(device)) {}

std::optional<Java::Value> HeadlessSide::invoke(const Java::Call& call) {
    if (isWorthRecording(call.method)) {
        // The lock covers the record alone and is released before the base class handles the call,
        // so a nested call to invoke can't deadlock on it.
        const std::lock_guard lock(_mutex);
        _calls.push_back(describe(call));
    }
    return JavaSide::invoke(call);
}

std::vector<std::string> HeadlessSide::calls() const {
    // The copy is made under the lock, so the caller can read it while other threads go on
    // recording.
    const std::lock_guard lock(_mutex);
    return _calls;
}

void HeadlessSide::forgetCalls() {
    const std::lock_guard lock(_mutex);
    _calls.clear();
}

// The video flag is ignored: sound and video get the same kind of player, with the streams folder
// under the device's data.
std::unique_ptr<MediaPlayer> HeadlessSide::createPlayer(bool) {
    return std::make_unique<SteppedPlayer>(device().dataFolder + "/streams/");
}

}  // namespace zorvic
