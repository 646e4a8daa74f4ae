/*
 * Drives the app with random commands until the wanted number of events is reached or a stretch
 * fails. runMonkey splits the events into stretches, and each one makes its own Rig and a Learner,
 * which surveys the screen and turns random numbers into script lines. The lines are kept as they
 * run, so a failing stretch can be printed as a script. Counts and visited screens are gathered in
 * one Tally across the stretches.
 */
#include "hosts/headless/monkey.h"

#include "base/format.h"
#include "base/random.h"
#include "hosts/headless/app_access.h"
#include "hosts/headless/openings.h"
#include "hosts/headless/rig.h"

namespace zorvic {
namespace {

using Lines = std::vector<std::string>;

// Each stretch has a fresh device and service, which keeps the script of a failure short.
constexpr int kEventsInStretch = 500;
constexpr int kEventsBetweenCalms = 100;

// Repeating an entry raises its odds: demo is three of the six, so it is picked half the time.
const Lines kAccounts = {"demo", "demo", "demo", "new", "admin", "unconfirmed"};
// These go between double quotes in a type command, so none of them contains a double quote
// itself.
const Lines kTexts = {
    "demo@example.com", "demo",  "someone@example.com", "tea", "bear", "Привет 😀", "مرحبا", " ", "<a href=x>5 > 3</a>",
    "%s%n&x=../\\n",    "don't", std::string(90, 'w')};
const Lines kLinks = {"type=video&id=1007", "type=video&id=../1",          "type=dictionary",
                      "type=unknown&id=1",  "https://example.com/?af_dp=", "type=&id="};
const Lines kFaults = {"error", "not_json", "wrong_types", "hold", "cut_short"};
// When all is well again, the app must take input.
const Lines kCalm = {"heal", "foreground", "online", "wait 3", "expect input"};

// The list must not be empty, as there would be nothing to pick. The result refers into the list,
// so a caller passing a temporary has to copy the element within the same expression.
template <class Items>
const auto& anyOf(const Items& items) {
    return items[Random::below(items.size())];
}

// Keeps a reference to the rig, which must therefore outlive it. runStretch ensures this by
// declaring the rig first.
class Learner {
public:
    explicit Learner(Rig& rig) : _rig(rig) {}

    Lines nextEvent() {
        const Json survey = _rig.survey();
        // An open alert is answered three times in four. The remaining quarter falls through to
        // the ordinary events, which try the app with the alert still up.
        if (survey["alert"].size() > 0 && Random::below(4) > 0) {
            return {"try tap \"" + anyOf(survey["alert"].strings()) + "\""};
        }
        // While text is being entered, half of the events type, press enter or erase, and the
        // other half go on as usual.
        if (survey["typing"].asBool() && Random::below(2) > 0) {
            return {anyOf(Lines{"try type \"" + anyOf(kTexts) + "\"", "enter", "erase 3"})};
        }
        int roll = Random::below(1000);
        // Each call takes its share off the roll and succeeds once the roll drops below zero. A
        // roll of 400 becomes 70 after the 330 and fails, then goes negative at the 250, so a lone
        // tap is chosen. The shares are in thousandths and must stay below 1000 in total, or the
        // last choices could never come up.
        const auto chance = [&roll](int perThousand) { return (roll -= perThousand) < 0; };
        if (chance(330)) return {"try tap " + target(), "wait 0.8"};
        if (chance(250)) return {"try tap " + target()};
        if (chance(40)) return {"try tap " + anywhere()};
        if (chance(50)) return {"drag " + target() + " " + anywhere()};
        if (chance(40)) return {"fling " + anywhere() + " " + anywhere()};
        // Gives waits from 0.1 to 1.5 seconds in steps of a tenth.
        if (chance(90)) return {formatText("wait %.1f", Random::between(1, 15) / 10.0)};
        if (chance(60)) return {"back"};
        if (chance(15)) return {"rotate"};
        if (chance(25)) return {"try open " + anyOf(_places)};
        if (chance(12)) return {"link " + anyOf(kLinks)};
        if (chance(6)) return {"try signin " + anyOf(kAccounts) + "@example.com"};
        if (chance(6)) return {"offline"};
        // Going online is likelier than going offline, so the app is not left without a connection
        // for long.
        if (chance(22)) return {"online"};
        if (chance(8)) return {"background", "wait 0.5", "foreground"};
        if (chance(3)) return {"kill"};
        if (chance(8)) return {formatText("truncate %d", Random::next())};
        if (chance(15)) return {"heal"};
        // The shares above add up to 980, so faults get the remaining 20 in a thousand. A new kind
        // of event takes its share from this one.
        return {formatText("fault %s %s %d", anyOf(kFaults).c_str(), knownPath().c_str(), Random::between(1, 3))};
    }

    const std::string& anyPlace() const { return anyOf(_places); }

private:
    static std::string pointIn(double left, double top, double width, double height) {
        // The x is drawn in a statement of its own because the order in which arguments are
        // evaluated is unspecified. With both draws in one call, a seed could give different
        // points under different compilers.
        const double x = left + Random::fraction() * width;
        return formatText("%.0f %.0f", x, top + Random::fraction() * height);
    }

    std::string anywhere() const {
        return pointIn(0, 0, _rig.survey()["width"].asNumber(), _rig.survey()["height"].asNumber());
    }

    // Targets come topmost first, and those in front are the likelier to be reachable.
    std::string target() const {
        const Json targets = _rig.survey()["targets"];
        if (targets.size() == 0) return anywhere();
        const int one = Random::below(targets.size());
        // Taking the smaller of two draws favours the front of the list, and the result never
        // exceeds the first draw, so it stays in range. With two targets the first is picked 5
        // times in 8: the index is 1 only if the first draw is 1 (1 in 2) and the second is at
        // least 1 (3 in 4).
        const Json box = targets.at(std::min(one, Random::below(2 * targets.size())));
        return pointIn(box.at(0).asNumber(), box.at(1).asNumber(), box.at(2).asNumber(), box.at(3).asNumber());
    }

    // The connectivity probe is left alone: it blocks the app, which `offline` covers.
    std::string knownPath() {
        for (std::string& path : _rig.takeRequestedPaths()) {
            // Paths accumulate over the stretch, so a fault can hit something the app asked for
            // much earlier. The set drops repeats, which gives each path the same odds however
            // often it was requested.
            if (path.starts_with("/api") && path != "/api/server.php") _paths.insert(std::move(path));
        }
        return anyOf(Lines(_paths.begin(), _paths.end()));
    }

    Rig& _rig;
    const Lines _places = screenAndPopupNames();
    // The initial entry ensures that knownPath has something to pick before the app has made a
    // request.
    std::set<std::string> _paths = {"/media/*"};
};

struct Tally {
    int events = 0;
    int failures = 0;
    std::set<int> screens;
};

void runStretch(const DriveOptions& options, int events, Tally& tally) {
    Rig rig(options);
    Learner learner(rig);
    Lines script;
    const auto run = [&](const Lines& lines) {
        return std::ranges::all_of(lines, [&](const std::string& line) {
            // The line is stored before it runs, so the script ends with the very command that
            // failed. all_of then stops and leaves the rest of the lines unrun.
            const bool succeeded = rig.run(script.emplace_back(line));
            // A survey without a screen gives -1, which runMonkey removes before counting.
            tally.screens.insert(rig.survey()["screen"].asInt(-1));
            return succeeded;
        });
    };
    bool stands = run({"try open " + learner.anyPlace()});
    // The event that fails is counted too, because the increment runs before the condition is
    // checked again: a failure in event 7 adds 7.
    for (int event = 1; stands && event <= events; ++event, ++tally.events) {
        // After events 100, 200 and so on the calm commands run as well, and the stretch goes on
        // only if they also succeed.
        stands = run(learner.nextEvent()) && (event % kEventsBetweenCalms != 0 || run(kCalm));
    }
    if (rig.finish()) return;

    ++tally.failures;
    // The second line has the form of a script's first line with options, so the seed, language
    // and kind of device travel with the commands that depend on them.
    std::printf("This script repeats the failure:\n#! --seed %s --lang %s%s\n", std::to_string(options.seed).c_str(),
                options.device.language.c_str(), options.device.tablet ? " --tablet" : "");
    for (const std::string& line : script) std::puts(line.c_str());
}

}  // namespace

bool runMonkey(const DriveOptions& options) {
    // Pinning the generator makes the choice of events repeatable for a given seed.
    Random::pin(options.seed);
    Tally tally;
    while (tally.events < options.monkeyEvents && tally.failures == 0) {
        // The last stretch is cut to what is left: 1200 events run as 500, 500 and 200. A failed
        // stretch ends the loop, so at most one script is printed.
        runStretch(options, std::min(kEventsInStretch, options.monkeyEvents - tally.events), tally);
    }
    tally.screens.erase(-1);
    // Screens that were never reached are listed by name, but they don't affect the result, which
    // depends on failures alone.
    for (const int type : AppAccess::registeredScreens()) {
        if (!tally.screens.contains(type)) std::printf("not visited: %s\n", AppAccess::screenName(type).c_str());
    }
    std::printf("%d events, %zu screens, %d failures\n", tally.events, tally.screens.size(), tally.failures);
    return tally.failures == 0;
}

}  // namespace zorvic
