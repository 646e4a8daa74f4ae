/*
 * Turns the current survey of the app into the next few driver commands, chosen by weighted
 * chance. An open alert, a spoilt network, loading and typing are considered first, and may settle
 * the event before the general draw is made. The learner runs nothing itself: it returns lines, so
 * what it knows of their effect comes from the next survey. Between calls it remembers the places
 * still to visit, the API paths seen so far and whether a family of paths is spoilt.
 */
#include "hosts/headless/monkey/random_learner.h"

#include "base/format.h"
#include "base/random.h"
#include "hosts/headless/script/app_access.h"
#include "hosts/headless/script/openings.h"

namespace zorvic {
namespace {

using Lines = RandomLearner::Lines;

// Repeats are weights, since anyOf gives each entry the same chance: demo stands three times among
// six and so comes up half the time.
const Lines kAccounts = {"demo", "demo", "demo", "new", "admin", "unconfirmed"};
// The text with %s ends in a backslash and an n, which Command turns into a line break inside
// double quotes.
const Lines kTexts = {
    "demo@example.com", "demo",  "someone@example.com", "tea", "bear", "Привет 😀", "مرحبا", " ", "<a href=x>5 > 3</a>",
    "%s%n&x=../\\n",    "don't", std::string(90, 'w')};
const Lines kLinks = {"type=vp&id=1007",
                      "type=vp&id=1004",
                      "type=vp&id=1016",
                      "type=vp&id=9",
                      "type=vp&id=../1",
                      "type=vp",
                      "type=dict",
                      "type=mailings",
                      "type=&id=",
                      "type=unknown",
                      "https://example.com/?af_dp="};
const Lines kFaults = {"error", "not_found", "not_json", "wrong_types", "hold", "hold", "stall", "cut_short"};
const Lines kPathFamilies = {"/media/*", "/api/*", "/api2/*", "/*"};
// Holding the connectivity probe would only block the app for real seconds, and `offline` covers its failure.
const std::string kProbePath = "/api/server.php";
constexpr int kEventsUntilHealed = 10;

// The collection must not be empty, as there would be no index to draw. Callers with lists that
// can be empty check them first.
template <class Items>
auto anyOf(const Items& items) {
    return items[Random::below(items.size())];
}

bool oneIn(int count) {
    return Random::below(count) == 0;
}

std::string pointIn(double left, double top, double width, double height) {
    // x is drawn in a statement of its own because C++ leaves the order of evaluating arguments
    // open. With both draws in one call, the same seed could give different points.
    const double x = left + Random::fraction() * width;
    return formatText("%.0f %.0f", x, top + Random::fraction() * height);
}

std::string anywhere(Json survey) {
    return pointIn(0, 0, survey["width"].asNumber(), survey["height"].asNumber());
}

std::string target(Json survey) {
    const Json targets = survey["targets"];
    if (targets.size() == 0) return anywhere(survey);
    // A target is a box of left, top, width and height, in the order that pointIn takes them.
    const Json box = targets.at(Random::below(targets.size()));
    return pointIn(box.at(0).asNumber(), box.at(1).asNumber(), box.at(2).asNumber(), box.at(3).asNumber());
}

std::string gesture(const std::string& kind, const std::string& from, Json survey) {
    return kind + " " + from + " " + anywhere(survey);
}

// The finger rests on a widget while something else happens to the screen.
Lines interruptedTouch(Json survey) {
    const std::string point = target(survey);
    const Lines interruptions = {"back", "rotate", "heal", "offline", "wait 1.5", "link " + anyOf(kLinks)};
    // The lift names the point of the press, even if the interruption has moved or removed the
    // widget there.
    return {"press " + point, anyOf(interruptions), "lift " + point};
}

Lines spoilFamily(const std::string& kind, const std::string& family) {
    return {"fault " + kind + " " + family, "fault none " + kProbePath};
}

}  // namespace

// Order matters: faults and connection are put right before the wait, and only then is anything
// expected of the app.
const Lines RandomLearner::kCalm = {"heal", "online", "wait 3", "expect input", "expect no loader"};

Lines RandomLearner::nextEvent(Rig& rig) {
    const Json survey = rig.survey();
    // Three times in four an open alert is answered by one of its own texts; otherwise the learner
    // carries on as if it were not there.
    if (survey["alert"].size() > 0 && !oneIn(4)) return {"try tap \"" + anyOf(survey["alert"].strings()) + "\""};
    if (_isSpoilt && oneIn(kEventsUntilHealed)) {
        _isSpoilt = false;
        // Both choices end in a plain heal, which is what lets _isSpoilt be cleared. The longer
        // one first heals a single family, so that for a moment replies of some paths may flow
        // while others are still spoilt.
        return oneIn(2) ? Lines{"heal"} : Lines{"heal " + anyOf(kPathFamilies), "wait 0.2", "heal"};
    }
    if (survey["loading"].asBool() && oneIn(kEventsUntilHealed)) return kCalm;
    if (survey["typing"].asBool() && oneIn(2)) {
        return {oneIn(2) ? "try type \"" + anyOf(kTexts) + "\"" : anyOf(Lines{"enter", "erase 3"})};
    }
    int roll = Random::below(1000);
    // Each call takes its share off the roll, and the first to bring it below zero wins, so the
    // calls must stay in one sequence. A roll of 580 becomes 280 after the first, 10 after the
    // second and -10 after the third, which picks the interrupted touch.
    const auto chance = [&roll](int perThousand) { return (roll -= perThousand) < 0; };
    if (chance(300)) return {"try tap " + target(survey), "wait 0.6"};
    if (chance(270)) return {"try tap " + target(survey)};
    if (chance(20)) return interruptedTouch(survey);
    if (chance(30)) return {"try tap " + anywhere(survey)};
    if (chance(45)) return {gesture("drag", target(survey), survey)};
    if (chance(40)) return {gesture("fling", anywhere(survey), survey)};
    if (chance(70)) return {formatText("wait %.1f", Random::between(1, 15) / 10.0)};
    if (chance(60)) return {"back"};
    if (chance(15)) return {"rotate"};
    if (chance(22)) return goSomewhere();
    if (chance(12)) return {"link " + anyOf(kLinks)};
    if (chance(5)) return {"try signin " + anyOf(kAccounts) + "@example.com"};
    if (chance(3)) return {"signout"};
    if (chance(8)) return {"offline"};
    if (chance(20)) return {"online"};
    if (chance(8)) return {"background", "wait 0.5", "foreground"};
    if (chance(3)) return {"kill"};
    if (chance(8)) return {formatText("truncate %d", Random::next())};
    if (chance(5)) return {"heal"};
    if (chance(25)) {
        // Above all a slow network, whose replies come when the learner has moved on. A family is spoilt until it is
        // healed, since it is chance which of its parallel requests comes first.
        _isSpoilt = true;
        return oneIn(2) ? spoilFamily("hold", "/*") : spoilFamily(anyOf(kFaults), anyOf(kPathFamilies));
    }
    // The shares above add up to 969, which leaves 31 in a thousand for this. Raising a share
    // above lowers this one.
    return spoilKnownPath(rig);
}

Lines RandomLearner::goSomewhere() {
    if (_placesLeft.empty()) {
        _placesLeft = screenAndPopupNames();
        Random::shuffle(_placesLeft);
    }
    // The name is moved out before pop_back destroys its element.
    const std::string place = std::move(_placesLeft.back());
    _placesLeft.pop_back();
    const auto type = AppAccess::screenType(place);
    // Guest screens are opened after signing out. A name that is no screen type, as a popup's may
    // be, is opened directly.
    if (type && AppAccess::isForGuests(*type)) return {"signout", "try open " + place};
    return {"try open " + place};
}

Lines RandomLearner::spoilKnownPath(Rig& rig) {
    // Taking the paths also clears the service's log, so they are gathered in _paths for later
    // draws. As a set it holds a path once, however often it was requested.
    for (std::string& path : rig.takeRequestedPaths()) {
        if (path.starts_with("/api") && path != kProbePath) _paths.insert(std::move(path));
    }
    // Until an API path has been seen there is nothing to spoil, and the event has no lines.
    if (_paths.empty()) return {};
    const std::string path = anyOf(Lines(_paths.begin(), _paths.end()));
    const std::string kind = anyOf(kFaults);
    return {formatText("fault %s %s %d", kind.c_str(), path.c_str(), Random::between(1, 3))};
}

}  // namespace zorvic
