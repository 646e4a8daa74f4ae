/*
 * Answers the app's bridge calls from a table of handlers keyed by class and method name. The
 * constructor fills the table group by group and then makes the object the bridge's host; from
 * then on invoke finds the handler for a call and runs it. The handlers share the state kept in
 * the object, such as the key lock, the orientation, the connection and the open alerts. Events go
 * the other way, through Java::callNative, after that state has changed.
 */
#include "hosts/common/java_side.h"

#include <sys/utsname.h>

#include "app/app.h"
#include "base/files.h"
#include "base/format.h"
#include "base/settings.h"
#include "base/url.h"
#include "build_settings.h"
#include "core/platform/java_classes.h"
#include "engine/actions/ui_thread.h"
#include "engine/net/cookie_jar.h"
#include "engine/net/http_client.h"
#include "engine/platform/engine.h"
#include "engine/scene/stage.h"
#include "hosts/common/fetch_now.h"

namespace zorvic {
namespace {

using Text = const std::string&;

constexpr int kProbeSeconds = 3;

// The platform's codes of an alert's buttons.
constexpr int kPositiveButton = -1, kNegativeButton = -2, kNeutralButton = -3;

// Makes a handler that owns its text and returns a copy at each call. It takes no arguments, so a
// call that brings some does not fit it and gets nullopt.
auto constant(std::string text) {
    return [text = std::move(text)] { return text; };
}

std::string systemVersion() {
    utsname system{};
    uname(&system);
    return system.release;
}

// Turns each kind of bridge value into text. Numbers pass through double and keep nine significant
// digits, so 1234567890 is written as 1.23456789e+09.
struct ArgumentText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(auto number) const { return formatText("%.9g", static_cast<double>(number)); }
    std::string operator()(const std::vector<std::string>& pairs) const {
        std::string text;
        // Names stand at even places and values at odd ones: {"a", "1", "b", "2"} becomes "a=1
        // b=2".
        for (size_t i = 0; i < pairs.size(); ++i) text += (i == 0 ? "" : i % 2 ? "=" : " ") + pairs[i];
        return text;
    }
};

}  // namespace

std::string JavaSide::describe(const Java::Call& call) {
    std::string line(call.method);
    for (const Java::Value& argument : call.arguments) line += " " + std::visit(ArgumentText(), argument);
    return line;
}

// The bridge learns of the host only when the table is full. The handlers capture this, so the
// object must stay at its address.
JavaSide::JavaSide(DeviceProfile device) : _device(std::move(device)) {
    addActivity();
    addOrientation();
    addNetwork();
    addAlerts();
    addOutsideServices();
    addAudio();
    addVideo();
    Java::setHost(this);
}

JavaSide::~JavaSide() {
    Java::setHost(nullptr);
}

// Gives nullopt both for a method that is not in the table and for a typed handler whose argument
// count or types do not match the call.
std::optional<Java::Value> JavaSide::invoke(const Java::Call& call) {
    const auto found = _methods.find(std::string(call.className) + "." + std::string(call.method));
    return found == _methods.end() ? std::nullopt : found->second(call);
}

// Assigns, so a later entry replaces an earlier one. The key holds no signature, so two overloads
// of a method cannot stand side by side.
void JavaSide::add(std::string_view className, std::string_view method, Method answer) {
    _methods[std::string(className) + "." + std::string(method)] = std::move(answer);
}

// Answers with an empty value, not nullopt, which invoke gives for calls that nothing here
// handles.
void JavaSide::ignore(std::string_view className, std::initializer_list<std::string_view> methods) {
    for (const auto method : methods) add(className, method, Method([](const Java::Call&) { return Java::Value(); }));
}

// The base address, the cookies and the natives are in place before App::create, so the app finds
// them from its start. A cookie file that cannot be read counts as empty.
bool JavaSide::launch(Size visibleSize, const std::string& resourceFolder) {
    settings().baseUrl = _device.baseUrl;
    CookieJar::restore(files::read(cookieFile()).value_or(""));
    App::addNatives();
    return Engine::start(App::create(), {visibleSize, resourceFolder, _device.appFolder()});
}

void JavaSide::addActivity() {
    on(Java::kActivity, "getApplicationBundleID", constant(ZORVIC_APP_ID_GOOGLE));
    on(Java::kActivity, "getApplicationVersion", constant(ZORVIC_APP_VERSION));
    on(Java::kActivity, "getOSVersion", systemVersion);
    on(Java::kActivity, "getLanguageInfo", constant(_device.language));
    on(Java::kActivity, "getDeviceManufacturer", constant("Zorvic"));
    on(Java::kActivity, "isTablet", [this] { return _device.tablet; });
    on(Java::kActivity, "lockBackKey", [this] { _backKeyLocked = true; });
    on(Java::kActivity, "unlockBackKey", [this] { _backKeyLocked = false; });
    ignore(Java::kActivity, {"showHomescreen", "enableSleep", "disableSleep", "requestNotifications"});

    // Addresses that are not http or https are answered with false and never reach openInBrowser.
    const auto open = [this](Text url) { return isWebUrl(url) && openInBrowser(url); };
    on(Java::kEngineHelper, "getLanguageCode", constant(_device.language));
    on(Java::kEngineHelper, "getModel", constant(_device.tablet ? "Tablet" : "Phone"));
    on(Java::kEngineHelper, "openURL", open);
    on(Java::kOpenApp, "openApp", open);
    ignore(Java::kEngineHelper, {"showKeyboard", "hideKeyboard", "onCookiesChanged"});
    ignore(Java::kOpenApp, {"openNotificationSystemSettings"});
    ignore(Java::kClipboard, {"copyText"});
}

// An alert takes the key even while the app has it locked. Its first button is the refusing one
// where there is one, and showAlert sees to it that the list is not empty.
void JavaSide::pressBack() {
    if (alert()) {
        answerAlert(alert()->buttons.front().code);
    } else if (!_backKeyLocked) {
        Java::callNative(Java::kActivity, "backKeyPressed");
    }
}

void JavaSide::deliverPush(const std::string& text) {
    Java::callNative(Java::kActivity, "pushReceivedNative", {text});
}

// The app's own requests turn the screen whether or not landscape is allowed; that flag only
// limits rotate.
void JavaSide::addOrientation() {
    on(Java::kOrientation, "setLandscapeSupport", [this](int allowed) { _allowsLandscape = allowed != 0; });
    on(Java::kOrientation, "setPortraitOrientation", [this] { setLandscape(false); });
    on(Java::kOrientation, "setLandscapeOrientation", [this] { setLandscape(true); });
    on(Java::kOrientation, "isLandscapeNow", [this] { return _landscape; });
}

// Turning back to portrait always works; turning to landscape needs the app's leave.
void JavaSide::rotate() {
    if (_landscape || _allowsLandscape) setLandscape(!_landscape);
}

void JavaSide::setLandscape(bool landscape) {
    // A repeated request must stop here, since a second swap would turn 1280 by 720 back into 720
    // by 1280.
    if (std::exchange(_landscape, landscape) == landscape) return;
    const Size size = Stage::visibleSize();
    resize({size.height, size.width});
    orientationChanged();
}

// The stage changes first, so the app finds the new size there when it lays itself out. Fractions
// of the size are cut off in the call.
void JavaSide::resize(Size size) {
    Stage::setVisibleSize(size);
    Java::callNative(Java::kActivity, "updateOrientation",
                     {static_cast<int>(size.width), static_cast<int>(size.height)});
}

std::string JavaSide::cookieFile() const {
    return _device.appFolder() + "cookies";
}

void JavaSide::addNetwork() {
    on(Java::kConnectivity, "isWiFi", [this] { return _online; });
    // Blocks the caller for up to kProbeSeconds. Being offline, a failed fetch and an empty body
    // all give the same empty text.
    on(Java::kConnectivity, "checkConnection",
       [this](Text url) { return _online ? fetchNow(url, kProbeSeconds).value_or("") : ""; });
    on(Java::kCookieStore, "flushCookies",
       [this] { files::write(cookieFile(), CookieJar::save(), files::Access::OwnerOnly); });
    // The file has to go too, or the next launch would restore the cleared cookies.
    on(Java::kCookieStore, "clearCookies", [this] {
        CookieJar::clear();
        files::remove(cookieFile());
    });
    on(Java::kCookieStore, "getGuestId", [] { return CookieJar::getValue("guest_id"); });
}

// Setting the same state again raises no event. The HTTP client switches before the app hears of
// the change, so requests made in answer to the event already meet the new state.
void JavaSide::setOnline(bool online) {
    if (std::exchange(_online, online) == online) return;
    HttpClient::setOffline(!online);
    Java::callNative(Java::kConnectivityReceiver, online ? "connectEvent" : "disconnectEvent");
}

void JavaSide::addAlerts() {
    on(Java::kNativeAlert, "showNativeAlert", [this](Text title, Text message, Text cancel, Text confirm, Text other) {
        return showAlert({.title = title,
                          .message = message,
                          .buttons = {{cancel, kNegativeButton}, {other, kNeutralButton}, {confirm, kPositiveButton}}});
    });
    // The text comes before the title here, the other way round from showNativeAlert. With no
    // buttons given, showAlert adds the OK one.
    on(Java::kEngineHelper, "showMessageBox",
       [this](Text text, Text title) { showAlert({.title = title, .message = text}); });
}

// Buttons without a caption are dropped: cancel "No", confirm "Yes" and an empty third leave "No"
// with -2 and "Yes" with -1. The ids count up from "1" and are not used again after an alert
// closes.
std::string JavaSide::showAlert(Alert alert) {
    std::erase_if(alert.buttons, [](const Alert::Button& button) { return button.caption.empty(); });
    if (alert.buttons.empty()) alert.buttons.push_back({"OK", kNegativeButton});
    alert.id = std::to_string(++_alertsShown);
    _alerts.push_back(std::move(alert));
    alertsChanged();
    return _alerts.back().id;
}

// Answers the newest alert. The id is copied before pop_back destroys it, and the alert is gone
// before the app is told, so an alert that the app shows in reply goes on top of the right ones.
void JavaSide::answerAlert(int code) {
    if (_alerts.empty()) return;
    const std::string id = _alerts.back().id;
    _alerts.pop_back();
    alertsChanged();
    Java::callNative(Java::kNativeAlert, "alertDidDismiss", {id, code});
}

void JavaSide::addOutsideServices() {
    // Takes the whole call without checking its arguments, so these methods accept any number and
    // type of them, unlike the handlers added with on.
    const Method recorded = [this](const Java::Call& call) {
        record(call);
        return Java::Value();
    };
    for (const char* method : {"sendEvent", "sendExponeaEvent", "sendAmplitudeEvent", "trackRegistrationEvent",
                               "trackLoginEvent", "setCurrentUserID", "identifyExponeaCustomer"}) {
        add(Java::kAnalytics, method, recorded);
    }
    for (const char* method : {"openChat", "setUserProperties", "logoutCustomer"}) {
        add(Java::kSupportChat, method, recorded);
    }

    // Sample identities, which the local service takes at their word: token, id, address and phone.
    const std::map<std::string, Java::Arguments> identities = {
        {Java::kFacebook, {"sample-facebook-token", "1001", "facebook@example.com"}},
        {Java::kVk, {"sample-vk-token", "2002", "vk@example.com", "+79001234567"}},
        {Java::kGoogle, {"sample-google-code", "google@example.com"}},
    };
    for (const auto& [network, identity] : identities) {
        ignore(network, {"logout"});
        on(network, "startLogin", [this, network, identity] {
            // Queued, so startLogin returns before the app hears the result. The cancelled flag is
            // copied at the call, and a later cancelSocialSignIn does not change a sign-in already
            // under way.
            postToUiThread([network, identity, cancelled = _cancelsSocialSignIn] {
                cancelled ? Java::callNative(network, "loginError")
                          : Java::callNative(network, "loginSuccess", identity);
            });
        });
    }
}

}  // namespace zorvic
