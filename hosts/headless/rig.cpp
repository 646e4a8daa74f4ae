/*
 * Prepares a data folder and, where no base URL is given, a local service, then hands script lines
 * to an app process that uses both. A failed line is remembered in _failed, which decides how the
 * app is ended and whether a temporary folder is kept.
 */
#include "hosts/headless/rig.h"

#include <filesystem>

#include "base/clock.h"
#include "base/files.h"
#include "hosts/headless/command.h"

namespace zorvic {

Rig::Rig(DriveOptions options) {
    DeviceProfile& device = options.device;
    if (device.dataFolder.empty()) {
        // mkdtemp replaces the six X's in place, so the string afterwards holds the real folder
        // name.
        _temporaryFolder = std::filesystem::temp_directory_path() / "zorvic-drive-XXXXXX";
        if (!mkdtemp(_temporaryFolder.data())) throw std::runtime_error("Cannot make a temporary folder.");
        device.dataFolder = _temporaryFolder;
    }
    if (device.baseUrl.empty()) {
        _server = std::make_unique<service::Server>(
            service::Options{.dataFolder = _temporaryFolder.empty() ? device.serviceFolder() : "",
                             .testing = true,
                             .printLetters = false});
        device.baseUrl = _server->baseUrl();
    }
    if (options.startTime == 0) options.startTime = Clock::now();
    // device refers into options, so the folder and the address filled in above move along to the
    // app.
    _app = std::make_unique<AppProcess>(std::move(options));
}

Rig::~Rig() {
    // The app must be gone before the folder it works in is removed.
    _app.reset();
    if (!_failed && !_temporaryFolder.empty()) files::removeTree(_temporaryFolder);
}

bool Rig::run(const std::string& line) {
    if (isBlank(line)) return true;
    Command command(line);
    const bool kills = command.takeIf("kill");
    if (kills) _app->kill();
    // Before the app's first line, this prepares the service for the app's start.
    if (_server && command.takeIf("prepare")) {
        _server->control(command.take());
        return true;
    }
    // After a kill, a harmless line makes AppProcess start the app again at once.
    const bool succeeded = _app->run(kills ? "wait 0" : line);
    _failed |= !succeeded;
    return succeeded;
}

std::vector<std::string> Rig::takeRequestedPaths() {
    std::vector<std::string> paths;
    if (!_server) return paths;
    const service::Value requests = _server->control("requests");
    for (const service::Value& request : requests.elements()) paths.emplace_back(request["path"].text());
    _server->control("clear-requests");
    return paths;
}

bool Rig::finish() {
    // A run that has failed does not wait for an orderly shutdown.
    if (_failed) _app->kill();
    _failed |= !_app->finish();
    return !_failed;
}

}  // namespace zorvic
