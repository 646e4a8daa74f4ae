/*
 * Plays a script against the app in this process, one text line at a time. run() parses a line,
 * dispatch() finds the handler for its first word, and the handler acts on the app, its Java side
 * or the service. The app's clock is frozen, so its time passes only in advance(), frame by frame.
 * Around each frame settle() waits in real time for requests and workers, so that a command meets
 * an app at rest.
 */
#include "hosts/headless/script/driven_app.h"

#include <climits>
#include <thread>

#include "account/sign_in/sign_out.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/format.h"
#include "base/random.h"
#include "base/url.h"
#include "core/localization/tr.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/actions/ui_thread.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/engine.h"
#include "engine/render/display.h"
#include "engine/scene/stage.h"
#include "engine/widgets/layout.h"
#include "hosts/common/alert_view.h"
#include "hosts/common/fetch_now.h"
#include "hosts/common/sample_sign_in.h"
#include "hosts/headless/gallery/showcase.h"
#include "hosts/headless/script/app_access.h"
#include "hosts/headless/script/openings.h"
#include "hosts/headless/side/stepped_player.h"
#include "service/options.h"

namespace zorvic {
namespace {

constexpr double kFrame = 1.0 / 60;
// Long enough for a screen to slide in and for the back key to be let through again.
constexpr double kTransitionSeconds = 1.4;
// Only a run that is failing ever waits this long.
constexpr std::chrono::seconds kPatience{90};
// Real seconds, like kPatience, since the app's own clock stands still while settle() waits.
constexpr double kPollSeconds = 0.02;
constexpr Size kPhone{720, 1280}, kTablet{1200, 1600};
constexpr int kShowcaseZOrder = 1;

void print(const std::string& line) {
    std::puts(line.c_str());
}

}  // namespace

DrivenApp::DrivenApp(const DriveOptions& options)
    : _side(options.device),
      _service(options.device.baseUrl),
      _handlers(makeHandlers()),
      _drawEvery(options.drawEvery) {
    // The clock and the random numbers are fixed before the launch, because the app may use both
    // while it starts.
    Clock::freeze(options.startTime);
    Random::pin(options.seed);
    if (!Display::openOffscreen()) throw DriveFailure("there is no OpenGL ES driver");
    // Replies held from before this start belong to no request of this app. Counted, they would
    // let settle() return while real work was still running.
    _service.abandonHeldReplies();
    _side.setOnline(!options.offline);
    const Size usual = options.device.tablet ? kTablet : kPhone;
    if (!_side.launch(options.device.size == Size() ? usual : options.device.size, service::builtResourceFolder())) {
        throw DriveFailure("the app did not start");
    }
    advance(2 * kFrame);
}

DrivenApp::~DrivenApp() {
    Engine::shutdown();
    Display::close();
}

// An `expect` line lets no frame pass, so several in a row judge the same moment. Another command
// is followed by two frames in which the app can react.
void DrivenApp::run(const std::string& line) {
    Command command(line);
    dispatch(command);
    // A mistyped key gives an empty text, which is part of every text on screen.
    if (line.starts_with("expect")) return _watchdog.check();
    advance(2 * kFrame);
    // With _drawEvery at 3, the third and sixth commands draw; it must not be zero. Lines that
    // open() plays count too, as they come through here.
    if (!_observer && ++_commandsRun % _drawEvery == 0) Display::drawFrame();
    _watchdog.check();
}

void DrivenApp::dispatch(Command& command) {
    const std::string name = command.take();
    const auto handler = _handlers.find(name);
    if (handler == _handlers.end()) throw DriveFailure("there is no command " + name);
    handler->second(command);
    if (!command.empty()) throw DriveFailure("the command has too many arguments");
}

void DrivenApp::runIfPossible(Command& command) {
    try {
        dispatch(command);
    } catch (const AppFault&) {
        // The first matching handler wins, so an AppFault gets out even if it is a kind of
        // DriveFailure.
        throw;
    } catch (const DriveFailure&) {
        // The outer dispatch() would complain about the words left over. A failed open() also
        // leaves its name in _beingOpened, and the next open() would then skip that opening.
        command.takeRest();
        _beingOpened.clear();
    }
}

// One number picks both file and length. With 3 files, choice 7 takes index 1; if that file has 4
// bytes, 7 % 5 keeps 2. The + 1 allows the full length and avoids dividing by zero for an empty
// file.
void DrivenApp::truncateCacheFile(int choice) {
    const std::string folder = _side.device().appFolder() + "cache/";
    const std::vector<std::string> names = files::list(folder);
    if (names.empty()) return;
    const std::string file = folder + names[choice % names.size()];
    const std::string content = files::read(file).value_or("");
    files::write(file, content.substr(0, choice % (content.size() + 1)));
}

JsonValue DrivenApp::survey() const {
    const Rect screen{{}, Stage::visibleSize()};
    JsonValue targets = JsonValue::array(), buttons = JsonValue::array();
    for (const Rect& box : findTouchTargets()) {
        // The engine counts y upwards, scripts from the top edge: on a screen 1280 high, a box
        // whose top is at 1200 is reported at 80.
        targets.push(JsonValue::array({box.left(), screen.top() - box.top(), box.size.width, box.size.height}));
    }
    if (const JavaSide::Alert* alert = _side.alert()) {
        for (const auto& button : alert->buttons) buttons.push(button.caption);
    }
    return JsonValue::object({{"time", Clock::now()},
                              {"online", _side.isOnline()},
                              {"screen", AppAccess::currentScreen()},
                              {"width", screen.size.width},
                              {"height", screen.size.height},
                              {"typing", Keyboard::isOpen()},
                              {"loading", AppAccess::countLoaders() > 0 || AppAccess::isInputLocked()},
                              {"targets", std::move(targets)},
                              {"alert", std::move(buttons)}});
}

DrivenApp::Handlers DrivenApp::makeHandlers() {
    const auto dragging = [this](bool fling) {
        return [=, this](Command& command) {
            // Taken in its own statement, because C++ does not fix the order in which a call's
            // arguments are evaluated.
            const Vec2 from = takePoint(command);
            drag(from, takePoint(command), fling);
        };
    };
    const auto printAll = [](const std::vector<std::string>& lines) { std::ranges::for_each(lines, print); };
    return {
        {"signin", [this](Command& command) { signIn(command.take()); }},
        {"signout", [](Command&) { signOutAndRestart(); }},
        {"open", [this](Command& command) { open(command.take()); }},
        {"link", [this](Command& command) { _side.deliverPush(command.takeText()); }},
        {"letter", [this](Command&) { followLetter(); }},
        {"social", [this](Command& command) { _side.cancelSocialSignIn(command.takeChoice("cancel", "accept")); }},

        {"tap", [this](Command& command) { tap(command); }},
        {"press", [this](Command& command) { TouchDispatcher::began(takePoint(command)); }},
        {"lift", [this](Command& command) { TouchDispatcher::ended(takePoint(command)); }},
        {"drag", dragging(false)},
        {"fling", dragging(true)},
        {"reveal", [this](Command& command) { reveal(command.takeText()); }},
        {"type",
         [](Command& command) {
             if (!Keyboard::isOpen()) throw DriveFailure("no text field is open");
             Keyboard::insertText(command.takeText());
         }},
        {"erase",
         [](Command& command) {
             for (int left = command.takeNumber(); left > 0; --left) Keyboard::press(Keyboard::Key::Backspace);
         }},
        {"enter", [](Command&) { Keyboard::press(Keyboard::Key::Return); }},
        {"back", [this](Command&) { _side.pressBack(); }},
        {"rotate", [this](Command&) { _side.rotate(); }},
        {"wait", [this](Command& command) { advance(command.empty() ? kTransitionSeconds : command.takeNumber()); }},

        {"offline",
         [this](Command&) {
             _side.setOnline(false);
             _service.abandonHeldReplies();
         }},
        {"online", [this](Command&) { _side.setOnline(true); }},
        {"background", [](Command&) { Engine::enterBackground(); }},
        {"foreground", [](Command&) { Engine::enterForeground(); }},
        {"fault",
         [this](Command& command) {
             Form fault;
             fault.add("kind", command.take());
             fault.add("path", command.take());
             if (!command.empty()) fault.add("times", command.take());
             _service.control("fault?" + fault.text());
         }},
        {"heal",
         [this](Command& command) {
             const std::string path = Form().add("path", command.empty() ? "" : command.take()).text();
             // The faults go first, so that a request sent in answer to a released reply does not
             // meet them again.
             _service.control("clear-faults?" + path);
             _service.control("release?" + path);
         }},
        {"service", [this](Command& command) { print(_service.control(command.take()).toString()); }},

        {"truncate", [this](Command& command) { truncateCacheFile(command.takeNumber()); }},
        {"try", [this](Command& command) { runIfPossible(command); }},

        {"screen", [this](Command&) { printScreen(); }},
        {"shot", [this](Command& command) { saveScreenshot(command.takeText()); }},
        {"requests", [=, this](Command&) { printAll(_service.requests()); }},
        {"calls", [=, this](Command&) { printAll(_side.calls()); }},
        {"log", [=, this](Command&) { printAll(_watchdog.log()); }},
        {"forget",
         [this](Command&) {
             _service.control("clear-requests");
             _side.forget();
             _watchdog.forgetLog();
         }},
        {"remember",
         [this](Command& command) {
             // The key is the pattern as typed, before resolve(), so `expect unmoved` has to
             // repeat it exactly. Remembering it again replaces the box.
             const std::string pattern = command.takeText();
             _remembered[pattern] = findOne(pattern).box;
         }},
        {"expect", [this](Command& command) { expect(command); }},
        {"until", [this](Command& command) { awaitExpectation(command); }},
    };
}

// Runs the UI queue until the only work left is replies that the service holds back. Waiting would
// not bring those, so 2 requests in flight with 2 replies held count as rest.
void DrivenApp::settle() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    const auto hasQueued = [] { return Stage::isFrameLoopRunning() && !UiQueue::isEmpty(); };
    while (true) {
        if (_observer) _observer();
        UiQueue::drain();
        if (_observer) _observer();
        // Work posts its result before it stops counting, so the count is read before the queue.
        if (WorkInFlight::count() <= _service.heldReplies() && !hasQueued()) return;
        UiQueue::wait(kPollSeconds, _service.heldReplies());
        // There is more work than known held replies and nothing to run, so another reply may have
        // been held since. With 2 at work and 1 known, a recount of 2 ends the loop on the next
        // pass.
        if (WorkInFlight::count() > _service.heldReplies() && !hasQueued()) _service.recountHeldReplies();
        if (std::chrono::steady_clock::now() > deadline) {
            throw AppFault(formatText("requests or workers never came to an end: %d at work, %d replies held",
                                      WorkInFlight::count(), _service.heldReplies()));
        }
    }
}

// Repeats an `expect` until it holds. Only settle() runs between tries, so the app's clock stands
// still. After the deadline the last failure goes on to the caller.
void DrivenApp::awaitExpectation(Command& command) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // expect() uses up the words of its command, so each try needs a fresh copy.
    for (const Command expectation = command;; command = expectation) {
        try {
            return expect(command);
        } catch (const DriveFailure&) {
            if (std::chrono::steady_clock::now() > deadline) throw;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(kPollSeconds));
        settle();
    }
}

void DrivenApp::advance(double seconds) {
    settle();
    // Rounds to whole frames: 1.4 seconds are 84, and less than half a frame only settles.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        // Clock and players move before the tick, so the frame sees the new time. Settling
        // afterwards brings in its results before the next frame, however slow the machine is.
        Clock::advance(kFrame);
        SteppedPlayer::advanceAll(kFrame);
        Engine::tick();
        settle();
    }
}

std::string DrivenApp::resolve(const std::string& pattern) const {
    std::string text = pattern.starts_with('@') ? tr(pattern.substr(1)) : pattern;
    std::ranges::replace(text, '\n', ' ');
    return text;
}

std::vector<Sighting> DrivenApp::find(const std::string& pattern) const {
    return findOnScreen(resolve(pattern));
}

// The one nearest the top of the screen; of two in one place, the one in front.
Sighting DrivenApp::findOne(const std::string& pattern) const {
    const std::vector<Sighting> found = find(pattern);
    if (found.empty()) throw DriveFailure("\"" + resolve(pattern) + "\" is not on screen");
    // Rounding makes boxes in one row tie: tops of 900.2 and 899.8 both count as 900. Then the
    // leftmost wins, as -40 is greater than -300. max_element returns the first of equals, so the
    // reversed walk picks the last one found.
    return *std::max_element(found.rbegin(), found.rend(), [](const Sighting& first, const Sighting& second) {
        return std::pair(std::round(first.box.top()), -first.box.left()) <
               std::pair(std::round(second.box.top()), -second.box.left());
    });
}

// Reads two numbers, x and y from the top, or one pattern whose match gives its centre. With a
// height of 1280, "360 80" becomes (360, 1200).
Vec2 DrivenApp::takePoint(Command& command) const {
    if (!command.startsWithNumber()) return findOne(command.take()).box.center();
    const double x = command.takeNumber();
    return {x, Stage::visibleSize().height - command.takeNumber()};
}

void DrivenApp::tap(Command& command) {
    if (const JavaSide::Alert* alert = _side.alert()) {
        const auto button =
            std::ranges::find(alert->buttons, resolve(command.takeText()), &JavaSide::Alert::Button::caption);
        if (button == alert->buttons.end()) throw DriveFailure("an alert is open, and it has no such button");
        return _side.answerAlert(button->code);
    }
    // Only two words beginning with a number are a point, so a text like "3 new gifts" is still
    // looked for on screen.
    const bool isPoint = command.size() == 2 && command.startsWithNumber();
    const Vec2 point = isPoint ? takePoint(command) : findOne(command.takeText()).box.center();
    TouchDispatcher::began(point);
    advance(kFrame);
    TouchDispatcher::ended(point);
}

// The finger travels for 12 frames, 0.2 seconds, and the last move lands on `to`. From 0 to 240
// the moves are at 20, 40 and so on.
void DrivenApp::drag(Vec2 from, Vec2 to, bool fling) {
    constexpr int kMoves = 12;
    constexpr double kRestSeconds = 0.25;
    TouchDispatcher::began(from);
    for (int move = 1; move <= kMoves; ++move) {
        advance(kFrame);
        TouchDispatcher::moved(from + (to - from) * move / kMoves);
    }
    // Resting for 15 frames takes the speed out of the finger before it lifts; a fling lifts right
    // after the last move.
    if (!fling) advance(kRestSeconds);
    TouchDispatcher::ended(to);
}

// The finger moves up the screen, so only what lies further down is reached. If 150 drags do not
// bring the pattern, findOne() throws.
void DrivenApp::reveal(const std::string& pattern) {
    constexpr int kMostDrags = 150;
    constexpr float kEdge = 0.1f;
    const Size screen = Stage::visibleSize();
    for (int drags = 0; drags < kMostDrags && find(pattern).empty(); ++drags) {
        drag(screen.at({0.5, 0.3}), screen.at({0.5, 0.7}), false);
        advance(0.5);
    }
    // A match whose lower edge is in the lowest tenth, up to 128 of 1280, is pulled up by one
    // shorter drag.
    if (findOne(pattern).box.bottom() > screen.height * kEdge) return;
    drag(screen.at({0.5, 0.45}), screen.at({0.5, 0.6}), false);
    advance(0.5);
}

void DrivenApp::signIn(const std::string& email) {
    // Shared with the callback, which may still run after this function has thrown, for instance
    // when the reply is held back.
    const auto succeeded = std::make_shared<bool>(false);
    signInToSample(email, [succeeded](bool success) { *succeeded = success; });
    advance(kFrame);
    if (!*succeeded) throw DriveFailure("the service did not sign " + email + " in");
}

// Tries an opening script first, then a showcase page, then a registered screen. When a script
// itself opens the same name, _beingOpened already has it, so the script is not played again and
// the recursion ends.
void DrivenApp::open(const std::string& wanted) {
    const auto type = AppAccess::screenType(wanted);
    const std::string name = type ? AppAccess::screenName(*type) : wanted;
    // Inside its own opening, the name means the bare screen.
    if (openings().contains(name) && _beingOpened.insert(name).second) {
        for (const std::string& line : openings().at(name)) run(line);
        _beingOpened.erase(name);
    } else if (Showcase::pages().contains(name)) {
        Layout* page = Layout::create(Stage::visibleSize());
        page->setBackgroundColor(Color::White);
        page->setTouchEnabled(true);
        Stage::scene()->addChild(page, kShowcaseZOrder);
        Showcase::pages().at(name)(page);
    } else {
        if (type && !isSignedIn() && !AppAccess::isForGuests(*type)) signIn(kDemoAccount);
        if (!type || !AppAccess::open(*type)) throw DriveFailure("there is no way to open " + wanted);
    }
    advance(kTransitionSeconds);
    if (type && AppAccess::currentScreen() != *type) throw DriveFailure("another screen than " + name + " has opened");
}

void DrivenApp::followLetter() {
    constexpr int kTimeoutSeconds = 60;
    const JsonValue letters = _service.control("letters");
    const std::string link = letters.view().at(letters.view().size() - 1)["link"].asString();
    if (!fetchNow(link, kTimeoutSeconds)) throw DriveFailure("there is no letter with a link that works");
}

void DrivenApp::printScreen() const {
    const int type = AppAccess::currentScreen();
    print(formatText("screen: %d %s", type, AppAccess::screenName(type).c_str()));
    for (const Sighting& one : lookAtScreen()) {
        // The top is counted from above, as takePoint() expects, so these numbers can be used in a
        // `tap`.
        print(formatText("%5.0f %5.0f %4.0f %4.0f  %s", one.box.left(), Stage::visibleSize().height - one.box.top(),
                         one.box.size.width, one.box.size.height, one.text.c_str()));
    }
    if (const JavaSide::Alert* alert = _side.alert()) {
        std::string line = "alert: " + alert->title + " | " + alert->message;
        for (const auto& button : alert->buttons) line += " [" + button.caption + "]";
        print(line);
    }
}

void DrivenApp::saveScreenshot(const std::string& file) {
    // The platform draws its alerts over the app, and so do the pictures, though what a script reads is the app alone.
    Ref<Node> alert;
    if (_side.alert() && Stage::scene()) {
        alert = AlertView::create(*_side.alert(), [](int) {});
        Stage::scene()->addChild(alert, INT_MAX);
    }
    // Players decode a picture only while this is set, since each one costs an ffmpeg run. The
    // step of zero seconds adds no time.
    SteppedPlayer::setFramesWanted(true);
    Stage::step(0);
    const Image picture = Display::screenshot();
    SteppedPlayer::setFramesWanted(false);
    // The view must go before the next command, or find() could take the alert's texts for the
    // app's.
    if (alert) alert->removeFromParent();
    if (!files::write(file, picture.encodePng())) throw DriveFailure("cannot write " + file);
}

void DrivenApp::reportFailure() {
    // The text comes first, so it is out even if saving the screenshot throws.
    printScreen();
    for (const std::string& line : _watchdog.log()) print("log: " + line);
    const std::string file = _side.device().dataFolder + "/failure.png";
    saveScreenshot(file);
    print("screenshot: " + file);
}

}  // namespace zorvic
