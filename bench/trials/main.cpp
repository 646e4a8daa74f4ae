// The app under measurement, one trial a process: zorvic-bench-app TRIAL DATA_FOLDER BASE_URL [SCREEN].

#include <csignal>

#include "base/clock.h"
#include "bench/trials/trials.h"

namespace zorvic::bench {
namespace {

void run(const std::vector<std::string>& arguments) {
    const std::string& trial = arguments.at(0);
    const DeviceProfile device{
        .size = {kScreenWidth, kScreenHeight}, .dataFolder = arguments.at(1), .baseUrl = arguments.at(2)};
    if (trial == "start") return timeStart(device);

    const std::map<std::string, std::function<void(DrivenApp&)>> trials = {
        {"sign-in", [](DrivenApp& app) { app.run("open Feed"); }},
        {"screen", [&](DrivenApp& app) { timeScreen(app, arguments.at(3)); }},
        {"idle", countIdleDraws},
        {"rounds", weighExerciseRounds},
        {"scroll", timeScrolling},
        {"download", timeDownload},
        {"read", timeDictionaryReading}};
    DrivenApp app({.device = device, .startTime = Clock::now()});
    trials.at(trial)(app);
}

}  // namespace
}  // namespace zorvic::bench

int main(int count, char** arguments) {
    std::signal(SIGPIPE, SIG_IGN);
    try {
        zorvic::bench::run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", arguments[count - 1], error.what());
        return 1;
    }
}
