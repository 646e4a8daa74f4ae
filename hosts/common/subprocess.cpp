/*
 * Starts programs with posix_spawn, waits for them and collects their output through a pipe. A
 * process that startProcess returns needs one finishProcess, or it stays a zombie after its end.
 */
#include "hosts/common/subprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace zorvic {

std::optional<pid_t> startProcess(const std::vector<std::string>& command, int channel, int channelInChild) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these actions out in order, so the copy is made while channel is still
    // open. The closing at the end starts above the copy: from 4 when channelInChild is 3, and
    // from 3 when it is -1.
    if (channel >= 0) posix_spawn_file_actions_adddup2(&actions, channel, channelInChild);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Or the child would hold the local service's sockets open.
    posix_spawn_file_actions_addclosefrom_np(&actions, std::max(channelInChild, STDERR_FILENO) + 1);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return std::nullopt;
    return process;
}

bool finishProcess(pid_t process) {
    int status = 0;
    // A signal can interrupt the wait, which then starts again.
    while (waitpid(process, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::optional<std::string> captureOutput(const std::vector<std::string>& command) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    const auto process = startProcess(command, ends[1], STDOUT_FILENO);
    // While this end stays open here, the read below would never see the end of the output.
    close(ends[1]);
    std::string output;
    char chunk[65536];
    // Reads to the end before waiting, since a child that fills the pipe would block and never
    // exit.
    for (ssize_t count = 0; (count = read(ends[0], chunk, sizeof chunk)) > 0;) output.append(chunk, count);
    close(ends[0]);
    if (!process || !finishProcess(*process)) return std::nullopt;
    return output;
}

}  // namespace zorvic
