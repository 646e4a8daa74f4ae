// The natives of the Java class "Probe". Each reports what it finds through Probe.report.

#include <thread>

#include "account/sign_in/social_helper.h"
#include "base/format.h"
#include "base/text/encryption.h"
#include "core/api/api_request.h"
#include "core/platform/back_key_android_helper.h"
#include "core/platform/carrot_quest_helper.h"
#include "core/platform/device.h"
#include "core/platform/device_ids.h"
#include "core/platform/device_orientation_helper.h"
#include "core/platform/java_analytics.h"
#include "core/platform/java_audio.h"
#include "core/platform/java_classes.h"
#include "core/platform/native_alert.h"
#include "core/platform/network.h"
#include "core/platform/open_app_helper.h"
#include "core/platform/phone_number_helper.h"
#include "engine/platform/device.h"
#include "engine/scene/stage.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/video_player.h"

namespace zorvic {
namespace {

using Texts = std::vector<std::string>;

// This needs more than 32 bits, and its low 32 bits are all zero, so a key cut to an int on its
// way to Java would turn into 0.
constexpr int64_t kPlayer = int64_t{1} << 40;

// Findings travel through the same Java::call that is being probed, so nothing is reported unless
// a plain call with one text works.
void report(const std::string& finding) {
    Java::call("Probe", "report", finding);
}

void callDevice() {
    // The loop variable has a single type, so the functions in this list must share one signature.
    // Those that return something else are called one by one below.
    for (const auto ask :
         {DeviceInfo::getApplicationBundleID, DeviceInfo::getApplicationVersion, DeviceInfo::getOSVersion,
          DeviceInfo::getLanguageInfo, DeviceInfo::getDeviceManufacturer, Device::getLanguageCode, Device::getModel,
          CookiesHelper::getGuestId, IDHelper::getYandexMetricaDeviceID, IDHelper::getFirebaseUserPseudoID,
          IDHelper::getFirebaseAdvertisingID, IDHelper::getGAID, IDHelper::getHOAID, IDHelper::getAppSetID,
          IDHelper::getMyTrackerID}) {
        report(ask());
    }
    // The order matters for the pairs: the back key is locked and then unlocked, and landscape is
    // set before portrait, so the second of each pair has the last word.
    for (const auto order :
         {ActivityHelper::showHomescreen, SleepHelper::enableSleep, SleepHelper::disableSleep,
          EnableNotificationsHelper::openNotificationSystemSettings, BackKeyAndroidHelper::lockBackKey,
          BackKeyAndroidHelper::unlockBackKey, CookiesHelper::flushCookies, CookiesHelper::clearCookies,
          DeviceOrientationHelper::setLandscapeOrientation, DeviceOrientationHelper::setPortraitOrientation,
          CarrotQuestHelper::openChat, CarrotQuestHelper::logoutCustomer}) {
        order();
    }
    report(formatText("tablet %d, wifi %d, landscape %d", ScreenSizeManager::isTablet(),
                      ConnectionStatusNativeHelper::isWiFi(), DeviceOrientationHelper::isLandscapeNow()));
    DeviceOrientationHelper::setLandscapeSupport(true);
    EnableNotificationsHelper::showNativePopup();
    // The text mixes two-byte Cyrillic letters with a character outside the basic plane, which
    // Java holds as a surrogate pair and JNI's modified UTF-8 encodes unlike standard UTF-8.
    ClipboardHelper::copyText("ёж 🦔");
    Device::openURL("https://example.com");
    Device::showMessageBox("text", "title");
    OpenAppHelper::openOutsideApp("app://x");
    PhoneNumberHelper::checkPhoneNumber("RU", "900");
    PhoneNumberHelper::getCountryCodeWithNationalNumber("+7900");
    // The finding is reported from the callback, so it appears when that runs and not at a fixed
    // place among the others.
    NativeAlert::confirm("title", "message", "no", "yes", [] { report("confirmed"); });
}

void callOutsideServices() {
    using enum JavaAnalytics::Channel;
    // The event is the same for all the channels, so the calls differ in nothing but the channel.
    for (const auto channel : {Generic, Exponea, Amplitude, Registration, Login}) {
        JavaAnalytics::send(channel, "event", {{"key", "value"}});
    }
    JavaAnalytics::identifyExponeaCustomer("1", "app", "e-mail", "name", "phone");
    CarrotQuestHelper::setUserProperties("e-mail", "name", "phone");
    using enum SocialHelper::SocialType;
    for (const auto network : {Facebook, VK, Google}) SocialHelper::startLogin(network);
    SocialHelper::logout();
}

// The key ties the audio calls together. It is created twice, from a file and then from a URL, and
// is released last, after the playback values have been read through it.
void callPlayers() {
    JavaAudio::createWithFile(kPlayer, "/a.mp3");
    JavaAudio::createWithURL(kPlayer, "https://example.com/a.mp3");
    JavaAudio::setRate(kPlayer, 1.5);
    JavaAudio::setCurrentTime(kPlayer, 12.5);
    JavaAudio::setLoop(kPlayer, true);
    JavaAudio::play(kPlayer);
    JavaAudio::pause(kPlayer);
    report(formatText("audio %g of %g, %d", JavaAudio::getCurrentPlayback(kPlayer), JavaAudio::getDuration(kPlayer),
                      JavaAudio::isPlaying(kPlayer)));
    JavaAudio::dealloc(kPlayer);

    VideoPlayer* video = VideoPlayer::create();
    video->setURL("https://example.com/a.mp4");
    video->setSpeed(1.25);
    video->setUpper(true);
    video->seekTo(2);
    video->play();
    // The video is not added to a scene here, so update is called by hand, with no time passed.
    video->update(0);
    video->pause();
    video->stop();
    report(formatText("video %g of %g of %g", video->getCurrentPlaybackTime(), video->getPlayableDuration(),
                      video->getDuration()));
}

// The order keeps the cookie: callDevice calls clearCookies, so the request whose reply sets one
// comes after it.
void callEverything() {
    callDevice();
    callOutsideServices();
    callPlayers();
    // The reply sets a cookie.
    fetch(ApiRequest("/api/auth.php")
              .param("email", ZorvicStringUtils::getBase64Encrypted("demo@example.com"))
              .param("password", ZorvicStringUtils::getBase64Encrypted("demo")));
}

// Each call fails or yields null in its own way and must still return a text, because the result
// is joined to its prefix and the next call has to be reached.
void callBadly() {
    report("no class: " + Java::call<std::string>("Absent", "get"));
    report("no method: " + Java::call<std::string>("AbsentMethods", "get"));
    report("no instance: " + Java::callOnInstance<std::string>("AbsentMethods", "get"));
    report("thrown: " + Java::call<std::string>("Probe", "fail"));
    report("null: " + Java::call<std::string>("Probe", "nothing"));
}

// Such a thread never returns to Java, so nothing frees the references that it leaks.
void callFromNativeThread() {
    // The loop passes 10,000 texts in each direction, enough for leaked references to add up. The
    // join holds the native until the thread is done. An empty answer would make at(0) throw, and
    // an exception that leaves a thread's function ends the process.
    std::thread([] {
        for (int i = 0; i < 100; ++i) Java::call<Texts>("Probe", "reverse", Texts(100, "text"));
        report("reversed " + Java::call<Texts>("Probe", "reverse", Texts{"a", "b"}).at(0));
    }).join();
}

// Takes one argument of each kind to show how it arrives. The size is in bytes, so a Cyrillic
// letter counts as two. The text is appended rather than formatted, which keeps it whole even with
// a zero byte inside. The list needs at least two texts, or at throws.
void echo(bool flag, int number, int64_t wide, float fraction, const std::string& text, const Texts& texts) {
    report(formatText("%d %d %ld %g %zu ", flag, number, wide, fraction, text.size()) + text + " " + texts.at(1));
}

// Covers the app with a pad that reports touches, and opens a text field.
void showPad() {
    // The listener keeps a bare pointer to the field, so the field must live as long as the pad,
    // whose child it becomes below.
    Node* pad = Node::create();
    EditBox* field = EditBox::create({200, 50});
    pad->addTouchListener({.onBegan = [](const Touch&) { return true; },
                           .onEnded =
                               [field](const Touch& touch) {
                                   report(formatText("from %g %g to %g %g: ", touch.start.x, touch.start.y,
                                                     touch.location.x, touch.location.y) +
                                          field->getText());
                               }});
    pad->addChild(field);
    // The app may not have set a scene yet, and the pad needs a parent. The order INT32_MAX then
    // puts it above the siblings with a lower one.
    if (!Stage::scene()) Stage::setScene(Node::create());
    Stage::scene()->addChild(pad, INT32_MAX);
    field->openKeyboard();
}

// The constant exists for its initialiser, which registers the natives while static objects are
// set up, without a call from elsewhere.
[[maybe_unused]] const bool added = [] {
    Java::addNative("Probe", "callEverything", callEverything);
    Java::addNative("Probe", "callBadly", callBadly);
    Java::addNative("Probe", "callFromNativeThread", callFromNativeThread);
    Java::addNative("Probe", "echo", echo);
    Java::addNative("Probe", "showPad", showPad);
    return true;
}();

}  // namespace
}  // namespace zorvic
