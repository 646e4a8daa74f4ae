#pragma once

// The clocks, gauges and statistics that the app and the bare program are both measured with.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace zorvic::bench {

constexpr int kScreenWidth = 720, kScreenHeight = 1280;

using Samples = std::vector<double>;

inline double millisecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// The same in every process.
inline double wallMs() {
    return millisecondsOf(CLOCK_MONOTONIC);
}

inline double threadMs() {
    return millisecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

template <class Work>
double timeOf(const Work& work, double (*clock)() = wallMs) {
    const double start = clock();
    work();
    return clock() - start;
}

inline double statusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / 1024;
}

inline double residentMb() {
    return statusMb("VmRSS:");
}

inline double peakResidentMb() {
    return statusMb("VmHWM:");
}

inline double percentile(Samples samples, size_t percent) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * percent / 100);
}

inline double median(const Samples& samples) {
    return percentile(samples, 50);
}

inline double mean(const Samples& samples) {
    return std::reduce(samples.begin(), samples.end()) / samples.size();
}

// How a measured process hands a reading to the one that started it.
inline void report(const char* name, double value) {
    std::printf("%s %.4f\n", name, value);
}

}  // namespace zorvic::bench
