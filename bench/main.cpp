// `./dev bench`: the figures go to standard output, and what they are made of to standard error. The method is in
// docs/performance.md.

#include <csignal>

#include "bench/runner.h"
#include "hosts/headless/script/openings.h"

namespace zorvic::bench {
namespace {

constexpr int kStarts = 9, kScrolls = 3, kBareFrames = 200;
constexpr size_t kTriesOfSlowestScreen = 3;

void print(const char* name, double value) {
    std::printf("%s %.2f\n", name, value);
}

void explain(const std::string& name, double value) {
    std::fprintf(stderr, "    %s %.4g\n", name.c_str(), value);
}

double medianOf(const std::vector<Readings>& runs, const std::string& name) {
    Samples samples;
    for (const Readings& run : runs) samples.push_back(run.at(name));
    return median(samples);
}

void measureStart() {
    const auto timeToFirstFrame = [](const Readings& run) { return run.at("first_frame_at") - run.at("started_at"); };
    Runner runner;
    runner.app("sign-in");
    Samples app, bare;
    for (int run = 0; run < kStarts; ++run) {
        bare.push_back(timeToFirstFrame(runner.bare(0)));
        app.push_back(timeToFirstFrame(runner.app("start")));
    }
    print("start_ratio", median(app) / median(bare));
    explain("app, ms", median(app));
    explain("bare, ms", median(bare));
}

void measureScrolling() {
    std::vector<Readings> app, bare;
    for (int run = 0; run < kScrolls; ++run) {
        Runner runner;
        bare.push_back(runner.bare(kBareFrames));
        app.push_back(runner.appUnderLoad("scroll"));
    }
    print("frame_ratio", medianOf(app, "frame_ms") / medianOf(bare, "frame_ms"));
    explain("app, ms", medianOf(app, "frame_ms"));
    explain("bare, ms", medianOf(bare, "frame_ms"));
    print("ui_p99_ms", medianOf(app, "work_p99_ms"));
    print("scroll_growth", medianOf(app, "late_work_ms") / medianOf(app, "early_work_ms"));
    explain("at the start, ms", medianOf(app, "early_work_ms"));
    explain("at the end, ms", medianOf(app, "late_work_ms"));
    print("memory_over_bare_mb", medianOf(app, "peak_mb") - medianOf(bare, "peak_mb"));
    explain("bare, MB", medianOf(bare, "peak_mb"));
}

// Every screen is opened once, and whichever is the slowest again, until the slowest has a median.
void measureScreens() {
    const auto timeToShow = [](const std::string& name) { return Runner().app("screen", name).at("screen_ms"); };
    std::vector<std::pair<std::string, Samples>> screens;
    for (const std::string& name : screenAndPopupNames()) screens.push_back({name, {timeToShow(name)}});
    while (true) {
        std::ranges::sort(screens, std::greater(), [](const auto& screen) { return median(screen.second); });
        auto& [name, samples] = screens.front();
        if (samples.size() == kTriesOfSlowestScreen) break;
        samples.push_back(timeToShow(name));
    }
    print("screen_worst_ms", median(screens.front().second));
    constexpr size_t kListed = 5;
    for (const auto& [name, samples] : std::span(screens).first(kListed)) explain(name + ", ms", median(samples));
}

void measureIdling() {
    print("idle_draws", Runner().app("idle").at("draws"));
}

void measureMemoryGrowth() {
    print("memory_growth_mb", Runner().app("rounds").at("growth_mb"));
}

void measureDownload() {
    const Readings run = Runner().appUnderLoad("download");
    print("download_ratio", run.at("curl_ms") / run.at("queue_ms"));
    explain("queue, ms", run.at("queue_ms"));
    explain("curl, ms", run.at("curl_ms"));
}

void measureReading() {
    const Readings run = Runner().app("read");
    print("read_ratio", run.at("records_ms") / run.at("json_ms"));
    explain("records, ms", run.at("records_ms"));
    explain("JSON alone, ms", run.at("json_ms"));
}

const std::vector<std::pair<std::string, void (*)()>> kBenchmarks = {
    {"start", measureStart}, {"scroll", measureScrolling},    {"screens", measureScreens},
    {"idle", measureIdling}, {"rounds", measureMemoryGrowth}, {"download", measureDownload},
    {"read", measureReading}};

void run(const std::vector<std::string>& wanted) {
    std::string names;
    for (const auto& [name, measure] : kBenchmarks) names += " [" + name + "]";
    for (const std::string& name : wanted) {
        if (names.find("[" + name + "]") == std::string::npos) throw std::runtime_error("Usage: ./dev bench" + names);
    }
    for (const auto& [name, measure] : kBenchmarks) {
        if (wanted.empty() || std::ranges::count(wanted, name) > 0) measure();
    }
}

}  // namespace
}  // namespace zorvic::bench

int main(int count, char** arguments) {
    std::signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        zorvic::bench::run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
