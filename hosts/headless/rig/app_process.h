#pragma once

#include <sys/types.h>

#include <cstdio>

#include "base/json.h"
#include "hosts/headless/script/drive_options.h"

namespace zorvic {

// The app in a process of its own, so that it can really be killed while the script and the service go on. Lines go
// to it one at a time; it prints to the same terminal.
class AppProcess {
public:
    explicit AppProcess(DriveOptions options) : _options(std::move(options)) {}
    ~AppProcess() { kill(); }
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    // Starts the app if it is not running. False when the line fails or the app dies.
    bool run(const std::string& line);
    // The next start goes on from the same data, time and connectivity.
    void kill();
    // Lets the app shut down, and says whether it did so cleanly.
    bool finish();

    // DrivenApp::survey, as of the last line.
    Json survey() const { return _survey; }

    // The other end: what the app's process does. Returns its exit status.
    static int serve(const DriveOptions& options);

private:
    bool start();
    bool awaitAnswer();

    DriveOptions _options;
    JsonValue _survey;
    pid_t _process = 0;
    FILE* _channel = nullptr;
};

}  // namespace zorvic
