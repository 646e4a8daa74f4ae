#pragma once

#include "hosts/headless/checks/sight.h"
#include "hosts/headless/checks/watchdog.h"
#include "hosts/headless/rig/service_link.h"
#include "hosts/headless/script/command.h"
#include "hosts/headless/script/drive_options.h"
#include "hosts/headless/side/headless_side.h"

namespace zorvic {

// One life of the app under the driver, from its start to its end, and the commands that act on it (docs/driver.md).
class DrivenApp {
public:
    // Throws DriveFailure, as does `run`.
    explicit DrivenApp(const DriveOptions& options);
    ~DrivenApp();

    void run(const std::string& line);
    // Prints what is on screen and saves a screenshot.
    void reportFailure();

    // For measuring: `observer` runs after each piece of the UI thread's work and after each wait, and the drawing is
    // left to it.
    void observe(std::function<void()> observer) { _observer = std::move(observer); }

    // What the driver's own process needs to know: the time and connectivity for a restart, and for the monkey the
    // screen's type and size, whether a text field is open, the boxes that take touches and an alert's buttons.
    JsonValue survey() const;

private:
    void dispatch(Command& command);
    void runIfPossible(Command& command);
    void truncateCacheFile(int choice);

    // Time.
    void settle();
    void awaitExpectation(Command& command);
    void advance(double seconds);

    // The finger.
    std::string resolve(const std::string& pattern) const;
    std::vector<Sighting> find(const std::string& pattern) const;
    Sighting findOne(const std::string& pattern) const;
    Vec2 takePoint(Command& command) const;
    void tap(Command& command);
    void drag(Vec2 from, Vec2 to, bool fling);
    void reveal(const std::string& pattern);

    void open(const std::string& name);
    void signIn(const std::string& email);
    void followLetter();
    void printScreen() const;
    void saveScreenshot(const std::string& file);

    // In driven_app_expect.cpp.
    void expect(Command& command);
    // What to show when an expectation of that kind fails.
    std::vector<std::string> linesOf(const std::string& kind);
    int countMatches(const std::string& kind, Command& command);
    int countFiles(Command& command) const;

    using Handlers = std::map<std::string, std::function<void(Command&)>>;
    Handlers makeHandlers();

    Watchdog _watchdog;
    HeadlessSide _side;
    ServiceLink _service;
    Handlers _handlers;
    std::map<std::string, Rect> _remembered;
    std::set<std::string> _beingOpened;
    std::function<void()> _observer;
    int _drawEvery;
    int _commandsRun = 0;
};

}  // namespace zorvic
