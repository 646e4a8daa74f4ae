#pragma once

#include <map>

#include "bench/large_service.h"
#include "bench/measure.h"

namespace zorvic::bench {

// What a process reported, by name, and under "started_at" when it was started.
using Readings = std::map<std::string, double>;

// Starts the measured processes, one at a time, and owns a fresh service and a temporary folder for the app. A process
// that fails throws std::runtime_error.
class Runner {
public:
    Runner();
    ~Runner();

    Readings bare(int frames);
    // A trial of trials/main.cpp, on the data that this runner's earlier trials have left.
    Readings app(const std::string& trial, const std::string& argument = "");
    // The same with the long catalogue and the large file.
    Readings appUnderLoad(const std::string& trial);

private:
    std::string _folder;
    service::Server _samples{{.testing = true, .printLetters = false}};
    LargeService _large;
};

}  // namespace zorvic::bench
