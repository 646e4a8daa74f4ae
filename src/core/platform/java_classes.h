/*
 * Names the Java classes that the platform helpers call, and adds a call for those that are
 * singletons. The names are matched at run time, so renaming a Java class means changing its
 * constant here.
 */
#pragma once

// The app's Java classes, without their package. The activity is Java::kActivity.

#include "engine/platform/java_bridge.h"

namespace zorvic::Java {

constexpr const char* kAnalytics = "AnalyticsHelper";
constexpr const char* kAudioPlayer = "AudioPlayer";
constexpr const char* kClipboard = "ClipboardHelper";
constexpr const char* kConnectivity = "ConnectionStatusHelper";
constexpr const char* kConnectivityReceiver = "ConnectivityReceiver";
constexpr const char* kIdentifiers = "IDHelper";
constexpr const char* kNativeAlert = "NativeAlert";
constexpr const char* kOpenApp = "OpenAppHelper";
constexpr const char* kPhoneNumber = "PhoneNumberHelper";
constexpr const char* kSupportChat = "CarrotQuestHelper";

// These are singletons, reached through their static getInstance().
constexpr const char* kCookieStore = "CookieStore";
// Use these with callOnInstance, not with the plain call.
constexpr const char* kOrientation = "DeviceOrientationHelper";
constexpr const char* kFacebook = "FBHelper";
constexpr const char* kGoogle = "GPHelper";
constexpr const char* kVk = "VKHelper";

// As `call`, on a singleton.
template <class Result = void, class... Args>
Result callOnInstance(std::string_view className, std::string_view method, Args... args) {
    using Returned = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
    // The default-made Returned tells the bridge which type to expect, with monostate standing in
    // for void. The final true asks for the singleton's instance.
    const std::optional<Value> result = invoke({className, method, {Value(args)...}, Returned(), true});
    // Without a result the caller gets the type's default, such as false for bool; for void the
    // cast discards the value.
    return static_cast<Result>(result ? std::get<Returned>(*result) : Returned());
}

}  // namespace zorvic::Java
