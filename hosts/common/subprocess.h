#pragma once

// Starting other programs, always by an argument list and never through a shell.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace zorvic {

// The program is looked up on the PATH. `channel`, unless -1, becomes the child's descriptor `channelInChild`.
std::optional<pid_t> startProcess(const std::vector<std::string>& command, int channel = -1, int channelInChild = -1);
// Waits, and says whether it exited with status 0.
bool finishProcess(pid_t process);
// What the program prints, if it succeeds.
std::optional<std::string> captureOutput(const std::vector<std::string>& command);

}  // namespace zorvic
