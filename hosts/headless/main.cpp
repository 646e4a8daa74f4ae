// The driver: the real app with no display, run by a script. See docs/driver.md.

#include <csignal>
#include <fstream>
#include <iostream>

#include "hosts/headless/gallery/gallery.h"
#include "hosts/headless/monkey/monkey.h"
#include "hosts/headless/rig/rig.h"
#include "hosts/headless/script/command.h"

namespace zorvic {
namespace {

constexpr const char* kUsage = R"(Usage: ./dev drive [OPTIONS] [SCRIPT]
       ./dev gallery DIR [OPTIONS] [--only NAME]
       ./dev monkey [OPTIONS] [--events N]

Runs the app without a display, one command a line from SCRIPT or standard input (docs/driver.md).

  --lang CODE      the device's language (ru)
  --tablet         be a tablet
  --size WxH       the screen in pixels (720x1280; a tablet 1200x1600)
  --seed N         of the app's random numbers (1)
  --time N         where the clocks start, in Unix seconds (11 March 2026; with --data or --base-url, now)
  --draw-every N   draw a frame only after every Nth command (1)
  --data DIR       keep the app's and the service's data there
  --base-url URL   use that service in place of the local one
)";

// Stops at the first command that fails and prints it as file, line and text. Blank lines are
// counted too, so the number matches the file. Only a script that ran to its end is judged by
// finish.
bool runScript(const DriveOptions& options, std::istream& script) {
    Rig rig(options);
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        if (rig.run(line)) continue;
        std::printf("%s:%d: %s\n", options.script.c_str(), number, line.c_str());
        return false;
    }
    return rig.finish();
}

// The result is the exit status, so results that are true on success are negated to give 0. The
// modes are tried in order, and the first that applies wins: help comes before all others, and the
// gallery before the monkey.
int run(const std::vector<std::string>& arguments) {
    DriveOptions options;
    options.parse(arguments);
    if (options.help) return std::fputs(kUsage, stdout) < 0;
    if (options.isApp) return AppProcess::serve(options);
    if (!options.galleryFolder.empty()) return !makeGallery(options);
    if (options.monkeyEvents > 0) return !runMonkey(options);
    if (options.script.empty()) return !runScript(options, std::cin);

    std::ifstream script(options.script);
    std::string first;
    // Reading the first line also shows whether the file can be used. An empty file fails here
    // just as a missing one does.
    if (!std::getline(script, first)) throw std::runtime_error("Cannot read " + options.script + ".");
    if (first.starts_with("#!")) {
        // Options on the script's first line are parsed first and the command line again after
        // them, so that a value given on the command line overrides the script's.
        options.parse(Command(first.substr(2)).takeRest());
        options.parse(arguments);
    }
    // Going back to the start lets runScript count from the true first line. Since C++11 seekg
    // also clears the end-of-file flag, which a script of one line without a newline would have
    // set.
    script.seekg(0);
    return !runScript(options, script);
}

}  // namespace
}  // namespace zorvic

int main(int count, char** arguments) {
    // Writing to a closed pipe or socket now returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // A TZ that the caller has set is kept, and UTC is just the fallback. This comes before any
    // other work so that local times are computed in the right zone from the start.
    setenv("TZ", "UTC", /*overwrite=*/0);
    // Line buffering makes each line appear as soon as it is complete, even when the output goes
    // to a pipe, where it would otherwise wait for a full buffer.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return zorvic::run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
