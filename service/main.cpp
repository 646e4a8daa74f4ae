// The program around the local service: serves until it is interrupted.
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "service/server.h"

namespace {

using namespace zorvic::service;

constexpr int kDefaultPort = 8642;
constexpr int kMaxPort = 65535;
constexpr const char* kUsage = "usage: zorvic-service [--port N] [--data DIR] [--media DIR] [--test]\n";

// Reads names followed by values, except for "--test", which stands alone. Nothing is returned for
// an unknown name, a missing value or a bad port, and main then prints the usage.
std::optional<Options> parseOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    options.port = kDefaultPort;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--test") {
            options.testing = true;
            continue;
        }
        if (++i == arguments.size()) return std::nullopt;
        if (name == "--data") {
            options.dataFolder = arguments[i];
        } else if (name == "--media") {
            // An empty optional compares less than 0, so text that is not a number fails the range
            // check and the port is dereferenced only when present. Both 0 and 65535 pass, 65536
            // does not.
            options.mediaFolder = arguments[i];
        } else if (const auto port = parseInteger(arguments[i]); name == "--port" && port >= 0 && port <= kMaxPort) {
            options.port = static_cast<int>(*port);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions({argv + 1, argv + argc});
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask, so the signals stay pending until sigwait takes one instead of
    // ending the process at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const Server server(*options);
        std::printf("listening on %s\n", server.baseUrl().c_str());
        // Output to a pipe is buffered in blocks, so without this a program that waits for the
        // line would not see it.
        std::fflush(stdout);
        int received = 0;
        // Once a signal arrives, the server is destroyed at the end of this block, before the
        // process exits with 0.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "zorvic-service: %s\n", failure.what());
        return 1;
    }
}
