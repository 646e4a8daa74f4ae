/*
 * Connects Java's native methods to the C++ functions that handle them. Functions that can take a
 * call on Java's own thread are registered as they are; the others go through `kOnUiThread`, which
 * wraps them in a plain function that passes the call on to the UI thread.
 */
#include "core/platform/natives.h"

#include "core/analytics/id_helper.h"
#include "core/connection/connection_status_helper.h"
#include "core/media/audio_player.h"
#include "core/platform/back_key_android_helper.h"
#include "core/platform/device_orientation_helper.h"
#include "core/platform/java_classes.h"
#include "core/platform/native_alert.h"
#include "core/platform/open_app_helper.h"
#include "engine/actions/ui_thread.h"

namespace zorvic {
namespace {

// For a function that must run on the UI thread, whichever thread Java calls from.
template <auto Function, class... Args>
constexpr auto kOnUiThread = +[](Args... args) { runOnUiThread([args...] { Function(args...); }); };

}  // namespace

void registerCoreNatives() {
    // Registered without the wrapper: `setQVOpenParameters` takes a lock, and `pushReceived` posts
    // its work to the UI thread itself.
    Java::addNative(Java::kActivity, "updateOrientation", DeviceOrientationHelper::updateOrientation);
    Java::addNative(Java::kActivity, "pushReceivedNative", NotificationAPIManager::pushReceived);
    Java::addNative(Java::kOpenApp, "setQVOpenParameters", OpenAppHelper::setQVOpenParameters);

    // The types listed after a function are the wrapper's parameters. They are taken and captured
    // by value, so `alertDidDismiss` still has its own copy of the id if it runs after the Java
    // call has returned.
    Java::addNative(Java::kActivity, "backKeyPressed", kOnUiThread<BackKeyAndroidHelper::executeCallback>);
    Java::addNative(Java::kAudioPlayer, "endPlayEvent", kOnUiThread<AudioPlayer::endPlayEvent, int64_t>);
    Java::addNative(Java::kConnectivityReceiver, "connectEvent", kOnUiThread<ConnectionStatusHelper::connectEvent>);
    Java::addNative(Java::kConnectivityReceiver, "disconnectEvent",
                    kOnUiThread<ConnectionStatusHelper::disconnectEvent>);
    Java::addNative(Java::kNativeAlert, "alertDidDismiss", kOnUiThread<NativeAlert::alertDidDismiss, std::string, int>);
    Java::addNative(Java::kSupportChat, "setChatId", kOnUiThread<IDHelper::setChatId, std::string>);
    Java::addNative(Java::kSupportChat, "sendIds", kOnUiThread<IDHelper::sendIds>);
}

}  // namespace zorvic
