/*
 * Answers the app's calls to the Java side with what a desktop has: SDL for the screen saver and
 * clipboard, xdg-open for web links, mpv for media. The constructor registers the handlers, and
 * the overrides serve the base class. The alert view only mirrors the base class's alert: a change
 * of alerts removes it, and the frame loop's call to showTopAlert builds it again.
 */
#include "hosts/desktop/desktop_side.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <thread>

#include "base/clock.h"
#include "base/url.h"
#include "core/localization/tr.h"
#include "core/platform/java_classes.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/device.h"
#include "engine/scene/stage.h"
#include "hosts/common/alert_view.h"
#include "hosts/common/subprocess.h"
#include "hosts/desktop/mpv_player.h"
#include "hosts/desktop/phone_numbers.h"

namespace zorvic {

DesktopSide::DesktopSide(DeviceProfile device, Window& window) : JavaSide(std::move(device)), _window(window) {
    on(Java::kActivity, "showHomescreen", [this] { _window.minimise(); });
    on(Java::kActivity, "enableSleep", SDL_EnableScreenSaver);
    on(Java::kActivity, "disableSleep", SDL_DisableScreenSaver);
    on(Java::kClipboard, "copyText", [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    on(Java::kOpenApp, "openApp", [this](const std::string& link) {
        if (isWebUrl(link)) return openInBrowser(link);
        Device::showMessageBox(tr("desktop_needs_phone"), "");
        return false;
    });

    on(Java::kPhoneNumber, "isValid", PhoneNumbers::isValid);
    on(Java::kPhoneNumber, "getNumber", PhoneNumbers::getNumber);
    on(Java::kPhoneNumber, "getCountryCode", PhoneNumbers::getCountryCode);
    on(Java::kPhoneNumber, "getNationalNumber", PhoneNumbers::getNationalNumber);
}

std::unique_ptr<MediaPlayer> DesktopSide::createPlayer(bool video) {
    return std::make_unique<MpvPlayer>(video, [this] { return isOnline(); });
}

// True means only that xdg-open was started. Whether it opened anything is learnt later on the
// thread, which holds copies and no reference to this object, as it may outlast it.
bool DesktopSide::openInBrowser(const std::string& url) {
    // Its complaints are many, and quote the address, which may hold the autologin key.
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const auto opener = startProcess({"xdg-open", url}, nowhere, STDERR_FILENO);
    close(nowhere);
    // It may live as long as the browser, so it is not work that closing the window waits for.
    std::thread([opener, shown = urlForLog(url)] {
        if (!opener || !finishProcess(*opener)) std::fprintf(stderr, "No browser could open %s\n", shown.c_str());
    }).detach();
    return opener.has_value();
}

void DesktopSide::orientationChanged() {
    _window.setLandscape(isLandscape());
}

// The view may show an alert that is gone. It is removed at once, and the next showTopAlert draws
// the present one, if there is one.
void DesktopSide::alertsChanged() {
    removeAlertView();
}

void DesktopSide::removeAlertView() {
    if (_alertView) _alertView->removeFromParent();
    _alertView = nullptr;
}

void DesktopSide::showTopAlert() {
    Node* scene = Stage::scene();
    if (!alert() || !scene) return;
    // The view stays while it hangs on the current scene and has the stage's size. A new scene or
    // a rotation breaks one of the two, and it is built anew.
    if (_alertView && _alertView->getParent() == scene && _alertView->getContentSize() == Stage::visibleSize()) return;
    // A touch under way began on what was shown before, so it must not go on beneath the new view.
    TouchDispatcher::cancelled();
    removeAlertView();
    _alertView = AlertView::create(*alert(), [this](int code) { answerAlert(code); });
    scene->addChild(_alertView, INT_MAX);
}

void DesktopSide::record(const Java::Call& call) {
    // The temporary stream closes at the end of the statement, so each line is handed to the
    // system before the next call is recorded.
    std::ofstream(device().appFolder() + "events.log", std::ios::app) << Clock::now() << ' ' << describe(call) << '\n';
}

}  // namespace zorvic
