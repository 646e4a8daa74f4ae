#pragma once

#include "hosts/headless/rig/app_process.h"
#include "service/server.h"

namespace zorvic {

// A data folder, the local service and the app on them, which the lines of a script act on. Without --data the folder
// is a temporary one, kept only after a failure.
class Rig {
public:
    explicit Rig(DriveOptions options);
    ~Rig();

    // False when the line fails, which it has then reported.
    bool run(const std::string& line);
    // Ends the app, and says whether every line and the shutdown went well.
    bool finish();
    Json survey() const { return _app->survey(); }
    // The paths that the app has asked the local service for since the last call.
    std::vector<std::string> takeRequestedPaths();

private:
    std::string _temporaryFolder;
    std::unique_ptr<service::Server> _server;
    std::unique_ptr<AppProcess> _app;
    bool _failed = false;
};

}  // namespace zorvic
