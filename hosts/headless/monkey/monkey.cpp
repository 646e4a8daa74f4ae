#include "hosts/headless/monkey/monkey.h"

#include "base/random.h"
#include "hosts/headless/monkey/random_learner.h"
#include "hosts/headless/script/app_access.h"

namespace zorvic {
namespace {

using Lines = RandomLearner::Lines;

// Each stretch has a fresh device and service, which keeps the script of a failure short.
constexpr int kEventsInStretch = 1000;
constexpr int kEventsBetweenCalms = 100;
// Drawing in software would otherwise be most of the monkey's time.
constexpr int kDrawsEvery = 32;
// Most of the app is there in Russian; the rest bring other scripts and the other direction of writing.
constexpr std::array kLanguages = {"ru", "ru", "ru", "ru", "en", "en", "ar", "ja"};
constexpr int kDevicesForOneTablet = 4;

struct Tally {
    int events = 0;
    int failures = 0;
    std::set<int> screens;
};

DriveOptions withRandomDevice(DriveOptions options) {
    options.seed = Random::next();
    options.drawEvery = kDrawsEvery;
    options.device.language = kLanguages[Random::below(kLanguages.size())];
    options.device.tablet = Random::below(kDevicesForOneTablet) == 0;
    return options;
}

void printScript(const DriveOptions& options, const Lines& script) {
    std::printf("This script repeats the failure:\n#! --seed %s --draw-every %d --lang %s%s\n",
                std::to_string(options.seed).c_str(), options.drawEvery, options.device.language.c_str(),
                options.device.tablet ? " --tablet" : "");
    for (const std::string& line : script) std::puts(line.c_str());
    std::puts("# The end of the script.");
}

void runStretch(const DriveOptions& options, RandomLearner& learner, int events, Tally& tally) {
    Rig rig(options);
    Lines script;
    const auto run = [&](const Lines& lines) {
        return std::ranges::all_of(lines, [&](const std::string& line) {
            const bool succeeded = rig.run(script.emplace_back(line));
            tally.screens.insert(rig.survey()["screen"].asInt(-1));
            return succeeded;
        });
    };
    bool stands = run(learner.goSomewhere());
    for (int event = 1; stands && event <= events; ++event, ++tally.events) {
        stands = run(learner.nextEvent(rig)) && (event % kEventsBetweenCalms != 0 || run(RandomLearner::kCalm));
    }
    // Shutting down waits for the workers, which a held reply would keep alive.
    if (stands) run({"heal"});
    if (rig.finish()) return;
    ++tally.failures;
    printScript(options, script);
}

}  // namespace

bool runMonkey(const DriveOptions& options) {
    Random::pin(options.seed);
    RandomLearner learner;
    Tally tally;
    while (tally.events < options.monkeyEvents && tally.failures == 0) {
        runStretch(withRandomDevice(options), learner, std::min(kEventsInStretch, options.monkeyEvents - tally.events),
                   tally);
    }
    tally.screens.erase(-1);
    for (const int type : AppAccess::registeredScreens()) {
        if (!tally.screens.contains(type)) std::printf("not visited: %s\n", AppAccess::screenName(type).c_str());
    }
    std::printf("%d events, %zu screens, %d failures\n", tally.events, tally.screens.size(), tally.failures);
    return tally.failures == 0;
}

}  // namespace zorvic
