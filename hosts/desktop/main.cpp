// The program behind `./dev run`.

#include <csignal>
#include <cstdio>
#include <exception>

#include "hosts/desktop/desktop.h"

int main(int argc, char** argv) {
    using zorvic::DesktopOptions;
    std::signal(SIGPIPE, SIG_IGN);
    // The local service prints the letters that it would mail.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        const DesktopOptions options = DesktopOptions::parse({argv + 1, argv + argc});
        if (options.help) {
            std::fputs(DesktopOptions::kHelp, stdout);
        } else {
            zorvic::runDesktop(options);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
