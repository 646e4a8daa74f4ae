/*
 * Turns the command line into a DesktopOptions and reports a mistake as a std::runtime_error,
 * whose text main prints. Flags are set in place, --link and --port are read here, and an option
 * that is none of these is offered with its value to the device profile, which may refuse it. The
 * data folder is settled last, so the environment is consulted only when the arguments named none.
 */
#include "hosts/desktop/desktop_options.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace zorvic {
namespace {

// The 16-bit type sets the range: 65535 passes, 65536 overflows and -1 does not parse. Reading
// *end is defined even when every character was used, as a std::string ends in a null. "80a" stops
// at the a and is refused.
int parsePort(const std::string& text) {
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || *end) throw std::runtime_error("--port takes a number from 0 to 65535.");
    return port;
}

std::string usualDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over, and the home folder decides instead.
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/zorvic";
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') throw std::runtime_error("There is no home folder; name a data folder with --data.");
    return std::string(home) + "/.local/share/zorvic";
}

}  // namespace

const char* const DesktopOptions::kHelp = R"(Usage: ./dev run [OPTIONS]

Opens Zorvic English in a window, with the local service behind it.

  --demo           start signed in to the sample account
  --lang CODE      the device's language (default: ru)
  --tablet         be a tablet
  --offline        start with the network cut, as F3 does
  --size WxH       the window's size (default: as large as fits the display)
  --data DIR       where everything is kept (default: $XDG_DATA_HOME/zorvic)
  --port N         the local service's port (default: 8642; 0 takes any)
  --base-url URL   use that service, and start no local one
  --link TEXT      deliver the link as a push message
  --help           show this

The mouse is the finger and the wheel scrolls. Minimising sends the app to the background.

  Escape           back
  Tab              the next field
  Ctrl+V           paste
  F2               rotate, on the screens that allow it
  F3               go offline, and online again
  Ctrl+Q           quit

The app's log is DIR/app/last-run.log, and its analytics go to DIR/app/events.log.
)";

DesktopOptions DesktopOptions::parse(std::span<char* const> arguments) {
    DesktopOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = arguments[i];
        // Drops what was read so far and skips the data folder, so help works without a home
        // folder too.
        if (name == "--help" || name == "-h") return {.help = true};
        const std::map<std::string, bool*> flags = {
            {"--demo", &options.demo}, {"--tablet", &options.device.tablet}, {"--offline", &options.offline}};
        if (const auto flag = flags.find(name); flag != flags.end()) {
            *flag->second = true;
            continue;
        }
        const std::runtime_error mistake("The option " + name + " is unknown or lacks its value; see --help.");
        // The next argument is the value whatever it looks like: "--link --help" delivers "--help"
        // as the link.
        if (++i == arguments.size()) throw mistake;
        if (name == "--link") {
            options.link = arguments[i];
        } else if (name == "--port") {
            options.port = parsePort(arguments[i]);
        } else if (!options.device.takeOption(name, arguments[i])) {
            throw mistake;
        }
    }
    if (options.device.dataFolder.empty()) options.device.dataFolder = usualDataFolder();
    return options;
}

}  // namespace zorvic
