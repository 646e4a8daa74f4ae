#include "hosts/desktop/desktop.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "base/log.h"
#include "core/platform/network.h"
#include "engine/platform/engine.h"
#include "engine/render/display.h"
#include "hosts/common/sample_sign_in.h"
#include "hosts/desktop/data_folder.h"
#include "hosts/desktop/event_loop.h"
#include "service/server.h"

namespace zorvic {
namespace {

std::unique_ptr<service::Server> startService(const DesktopOptions& options) {
    try {
        return std::make_unique<service::Server>(
            service::Options{.port = options.port, .dataFolder = options.device.serviceFolder()});
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string("The local service cannot start: ") + failure.what() + ".");
    }
}

// The terminal is left to what the user must see, such as the service's letters.
void logToFile(const std::string& path) {
    setLogSink([file = std::make_shared<std::ofstream>(path)](const std::string& line) { *file << line << std::endl; });
}

// The link waits for the sign-in, which would replace its screen.
void greet(const DesktopOptions& options, JavaSide& side) {
    const auto deliverLink = [&side, link = options.link] {
        if (!link.empty()) side.deliverPush(link);
    };
    if (!options.demo) return deliverLink();
    signInToSample(kDemoAccount, [deliverLink](bool signedIn) {
        if (!signedIn) std::fputs("The service did not sign the sample account in.\n", stderr);
        deliverLink();
    });
}

}  // namespace

void runDesktop(DesktopOptions options) {
    DeviceProfile& device = options.device;
    const DataFolder folder(device);
    logToFile(device.appFolder() + "last-run.log");
    const auto server = device.baseUrl.empty() ? startService(options) : nullptr;
    if (server) device.baseUrl = server->baseUrl();

    Window window(device);
    DesktopSide side(device, window);
    side.setOnline(!options.offline);
    window.showOffline(options.offline);
    if (!side.launch(window.pixelSize(), service::builtResourceFolder())) {
        throw std::runtime_error("The app did not start.");
    }
    greet(options, side);
    EventLoop(window, side).run();

    // Screens save their state when they go to the background, and a phone always sends them there first.
    Engine::enterBackground();
    CookiesHelper::flushCookies();
    Engine::shutdown();
    Display::close();
}

}  // namespace zorvic
