/*
 * Converts between command-line arguments and options, in both directions. parse reads flags,
 * options with a value and the script's name; forApp writes the part that the app's own process
 * needs, which that process can parse again. An option the app must know therefore has to appear
 * in both.
 */
#include "hosts/headless/script/drive_options.h"

#include <stdexcept>

#include "base/format.h"

namespace zorvic {

void DriveOptions::parse(const std::vector<std::string>& arguments) {
    const std::map<std::string, bool*> flags = {
        {"--tablet", &device.tablet}, {"--help", &help}, {"--app", &isApp}, {"--offline", &offline}};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Flags are looked up first, because they take no value and must not swallow the argument
        // after them.
        if (flags.contains(name)) {
            *flags.at(name) = true;
            continue;
        }
        if (!name.starts_with("--")) {
            // A word without dashes is the script, and a later one replaces an earlier one.
            script = name;
            continue;
        }
        // The step moves i on to the value, so the loop goes on after it: with --seed 7, the 7 is
        // not taken for a script.
        if (++i == arguments.size()) throw std::runtime_error(name + " takes a value.");
        const std::string& value = arguments[i];
        if (name == "--seed") {
            seed = std::strtoull(value.c_str(), nullptr, 10);
        } else if (name == "--time") {
            startTime = std::atoll(value.c_str());
        } else if (name == "--gallery") {
            galleryFolder = value;
        } else if (name == "--events") {
            monkeyEvents = std::atoi(value.c_str());
        } else if (name == "--draw-every") {
            // Zero, a negative number or text that is no number all become 1.
            drawEvery = std::max(1, std::atoi(value.c_str()));
        } else if (name == "--only") {
            galleryFilter = value;
        } else if (!device.takeOption(name, value)) {
            throw std::runtime_error("There is no option " + name + ".");
        }
    }
}

std::vector<std::string> DriveOptions::forApp() const {
    std::vector<std::string> arguments = {
        "--app",        "--lang", device.language,      "--data", device.dataFolder,        "--base-url",
        device.baseUrl, "--seed", std::to_string(seed), "--time", std::to_string(startTime)};
    // An unset size is left out, so the app's process falls back on its own default. A size of 360
    // by 640 is written as 360x640.
    if (device.size != Size()) {
        arguments.insert(arguments.end(), {"--size", formatText("%.0fx%.0f", device.size.width, device.size.height)});
    }
    arguments.insert(arguments.end(), {"--draw-every", std::to_string(drawEvery)});
    if (device.tablet) arguments.emplace_back("--tablet");
    if (offline) arguments.emplace_back("--offline");
    return arguments;
}

}  // namespace zorvic
