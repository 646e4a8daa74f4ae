/*
 * Settles the start time, data folder and service address, in that order, before the app process
 * receives them. Script lines then go either to the service, for prepare, or to the app. The first
 * failure sticks in _failed: finish then kills the app instead of letting it shut down, and the
 * destructor leaves the temporary folder in place.
 */
#include "hosts/headless/rig/rig.h"

#include <filesystem>

#include "base/clock.h"
#include "base/files.h"
#include "hosts/headless/script/command.h"

namespace zorvic {
namespace {

// Wednesday 11 March 2026, 17:00 UTC: far from the ends of a day, a week and a month.
constexpr int64_t kUsualStartTime = 1773248400;

}  // namespace

Rig::Rig(DriveOptions options) {
    DeviceProfile& device = options.device;
    // Kept data and another service live in real time.
    const bool isSelfContained = device.dataFolder.empty() && device.baseUrl.empty();
    if (options.startTime == 0) options.startTime = isSelfContained ? kUsualStartTime : Clock::now();
    if (device.dataFolder.empty()) {
        _temporaryFolder = std::filesystem::temp_directory_path() / "zorvic-drive-XXXXXX";
        if (!mkdtemp(_temporaryFolder.data())) throw std::runtime_error("Cannot make a temporary folder.");
        device.dataFolder = _temporaryFolder;
    }
    if (device.baseUrl.empty()) {
        _server = std::make_unique<service::Server>(
            service::Options{.dataFolder = _temporaryFolder.empty() ? device.serviceFolder() : "",
                             .testing = true,
                             .printLetters = false,
                             .startTime = options.startTime});
        device.baseUrl = _server->baseUrl();
    }
    _app = std::make_unique<AppProcess>(std::move(options));
}

Rig::~Rig() {
    // Resetting the app kills a process that is still running, before its folder is deleted.
    _app.reset();
    if (!_failed && !_temporaryFolder.empty()) files::removeTree(_temporaryFolder);
}

bool Rig::run(const std::string& line) {
    if (isBlank(line)) return true;
    Command command(line);
    const bool kills = command.takeIf("kill");
    // The kill happens out here, as the app cannot do it to itself on request. The line is then
    // replaced by a wait of 0, for which AppProcess starts a new process with the remembered
    // state.
    if (kills) _app->kill();
    // Before the app's first line, this prepares the service for the app's start.
    if (_server && command.takeIf("prepare")) {
        _server->control(command.take());
        return true;
    }
    const bool succeeded = _app->run(kills ? "wait 0" : line);
    _failed |= !succeeded;
    return succeeded;
}

std::vector<std::string> Rig::takeRequestedPaths() {
    std::vector<std::string> paths;
    if (!_server) return paths;
    const service::Value requests = _server->control("requests");
    for (const service::Value& request : requests.elements()) paths.emplace_back(request["path"].text());
    // Clearing the log after reading it is what limits the next call to newer requests.
    _server->control("clear-requests");
    return paths;
}

bool Rig::finish() {
    if (_failed) _app->kill();
    // After a kill there is no process left to wait for, so this adds no further failure.
    _failed |= !_app->finish();
    return !_failed;
}

}  // namespace zorvic
