/*
 * Runs the app as a child process and talks to it over a socket pair, one line out and one JSON
 * answer back. The parent side starts the child on the first line, while serve is the loop inside
 * the child. The child sends an answer as soon as the app is up, which start waits for before a
 * command is written. Each answer also carries the state that a restart needs.
 */
#include "hosts/headless/rig/app_process.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "hosts/common/subprocess.h"
#include "hosts/headless/script/driven_app.h"

namespace zorvic {
namespace {

constexpr int kChannelInApp = 3;
// Only an app that hangs takes this long over one line.
constexpr timeval kLongestCommand{.tv_sec = 240};

std::optional<std::string> readLine(FILE* channel) {
    std::string line;
    for (int c = 0; (c = std::fgetc(channel)) != EOF; line += static_cast<char>(c)) {
        if (c == '\n') return line;
    }
    // End of file and a timed-out read both end here, and a line cut off before its newline is
    // dropped.
    return std::nullopt;
}

void writeLine(FILE* channel, const std::string& line) {
    // Writing to a dead app would otherwise raise SIGPIPE and end this process. The lost line
    // shows in the read that follows.
    send(fileno(channel), (line + "\n").data(), line.size() + 1, MSG_NOSIGNAL);
}

void answer(FILE* channel, bool succeeded, const DrivenApp& app) {
    JsonValue survey = app.survey();
    survey.set("succeeded", succeeded);
    writeLine(channel, survey.toString());
}

bool attempt(DrivenApp& app, const std::string& line) {
    try {
        app.run(line);
        return true;
    } catch (const DriveFailure& failure) {
        std::printf("FAILED: %s\n%s\n", line.c_str(), failure.what());
        app.reportFailure();
        return false;
    }
}

}  // namespace

bool AppProcess::start() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    std::vector<std::string> command = _options.forApp();
    command.insert(command.begin(), std::filesystem::read_symlink("/proc/self/exe"));
    _process = startProcess(command, ends[1], kChannelInApp).value_or(0);
    // With this copy left open, the death of the child would not show as end of file here.
    close(ends[1]);
    setsockopt(ends[0], SOL_SOCKET, SO_RCVTIMEO, &kLongestCommand, sizeof kLongestCommand);
    _channel = fdopen(ends[0], "r");
    return awaitAnswer();
}

bool AppProcess::awaitAnswer() {
    const auto line = readLine(_channel);
    if (!line) {
        std::puts("FAILED: the app died or hangs");
        return false;
    }
    _survey = JsonValue::parseOrNull(*line);
    // Time and connectivity are kept from each answer, because forApp passes them to the next
    // process after a kill.
    _options.startTime = _survey["time"].asInt64();
    _options.offline = !_survey["online"].asBool();
    return _survey["succeeded"].asBool();
}

bool AppProcess::run(const std::string& line) {
    if (!_channel && !start()) return false;
    writeLine(_channel, line);
    return awaitAnswer();
}

void AppProcess::kill() {
    if (_process > 0) ::kill(_process, SIGKILL);
    finish();
}

bool AppProcess::finish() {
    // Closing the channel ends the loop in serve, so it comes before waiting for the process. The
    // exchanges make a second call harmless, such as the one from the destructor.
    if (_channel) std::fclose(std::exchange(_channel, nullptr));
    return _process == 0 || finishProcess(std::exchange(_process, 0));
}

int AppProcess::serve(const DriveOptions& options) {
    // The kernel kills the app when its parent dies, so it is not left running alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    FILE* channel = fdopen(kChannelInApp, "r");
    {
        // The inner scope destroys the app before the nodes are counted; any node still alive
        // after that is a leak.
        DrivenApp app(options);
        answer(channel, true, app);
        while (const auto line = readLine(channel)) answer(channel, attempt(app, *line), app);
    }
    std::fclose(channel);
    if (Node::liveCount() == 0) return 0;
    std::printf("FAILED: %zu nodes outlived the app\n", Node::liveCount());
    return 1;
}

}  // namespace zorvic
