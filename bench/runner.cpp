#include "bench/runner.h"

#include <filesystem>
#include <sstream>

#include "base/files.h"
#include "hosts/common/subprocess.h"

namespace zorvic::bench {
namespace {

std::string makeTemporaryFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "zorvic-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make a temporary folder.");
    return folder;
}

// The program lies beside this one.
Readings readingsOf(std::vector<std::string> command) {
    command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
    Readings readings{{"started_at", wallMs()}};
    const auto output = captureOutput(command);
    if (!output) throw std::runtime_error(command[0] + " " + command[1] + " failed.");
    std::istringstream lines(*output);
    for (std::string name; lines >> name;) lines >> readings[name];
    return readings;
}

}  // namespace

Runner::Runner() : _folder(makeTemporaryFolder()), _large(_samples, _folder) {}

Runner::~Runner() {
    files::removeTree(_folder);
}

Readings Runner::bare(int frames) {
    return readingsOf({"zorvic-bench-bare", std::to_string(frames)});
}

Readings Runner::app(const std::string& trial, const std::string& argument) {
    return readingsOf({"zorvic-bench-app", trial, _folder, _samples.baseUrl(), argument});
}

Readings Runner::appUnderLoad(const std::string& trial) {
    return readingsOf({"zorvic-bench-app", trial, _folder, _large.baseUrl()});
}

}  // namespace zorvic::bench
