/*
 * Runs the app on SDL's event queue. Each turn of the loop runs a frame, then handles events until
 * the frame's time is up. After a spell without activity it also sleeps until an event comes or a
 * longer interval ends. Events end up at the touch dispatcher, the keyboard, the engine's switch
 * between foreground and background, or the Java side. While an alert is shown, typed text and
 * editing keys are kept from the app's fields, and Return answers the alert.
 */
#include "hosts/desktop/event_loop.h"

#include <SDL.h>

#include <algorithm>

#include "app/app.h"
#include "base/clock.h"
#include "engine/actions/ui_thread.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/engine.h"
#include "engine/render/display.h"
#include "engine/scene/stage.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"
#include "hosts/desktop/mpv_player.h"
#include "ui/navigation/scene_manager.h"
#include "ui/navigation/zorvic_english_base_scene.h"

namespace zorvic {
namespace {

// A still stage has its timers looked at less often, and one in the background hardly at all.
constexpr double kLivelySeconds = 0.4, kIdleInterval = 0.05, kBackgroundInterval = 1;
// A notch of the wheel, as a share of the stage's shorter side.
constexpr float kWheelStep = 0.2f;

// These keys bring no usable SDL text, so they reach the engine as key presses. Unlike the
// shortcuts, they also act on repeats while held.
const std::map<SDL_Keycode, Keyboard::Key> kEditingKeys = {
    {SDLK_BACKSPACE, Keyboard::Key::Backspace}, {SDLK_DELETE, Keyboard::Key::Delete},
    {SDLK_LEFT, Keyboard::Key::Left},           {SDLK_RIGHT, Keyboard::Key::Right},
    {SDLK_HOME, Keyboard::Key::Home},           {SDLK_END, Keyboard::Key::End},
    {SDLK_RETURN, Keyboard::Key::Return},       {SDLK_KP_ENTER, Keyboard::Key::Return},
};

// SDL hands over ownership of the text, which must be released with SDL_free.
std::string clipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

// With a Cyrillic layout no key is a Latin letter, and the key's place counts.
bool isLetterKey(const SDL_Keysym& key, SDL_Keycode letter, SDL_Scancode place) {
    // SDLK_DELETE is 127, the end of ASCII. The key at V's place gives 1084 on a Russian layout,
    // so its place decides. On Dvorak it gives k, 107, and is not taken for v.
    return key.sym == letter || (key.sym > SDLK_DELETE && key.scancode == place);
}

void collectFields(Node* node, std::vector<EditBox*>& fields) {
    // A hidden node hides its children too, so the whole branch is passed over. The rest come out
    // depth first, in child order, which is the order that Tab follows.
    if (!node->isVisible()) return;
    if (auto* field = dynamic_cast<EditBox*>(node)) fields.push_back(field);
    for (const auto& child : node->getChildren()) collectFields(child, fields);
}

// Among the fields of the screen or sheet that is being typed in.
void openNextField(bool backwards) {
    const auto screens = SceneManager::getScreensAndSheets();
    if (screens.empty()) return;
    std::vector<EditBox*> fields;
    collectFields(screens.back(), fields);
    if (backwards) std::ranges::reverse(fields);
    // With no field open, or one outside this screen, the search gives the end and Tab does
    // nothing. Otherwise the step wraps round: with the last of three open, (2 + 1) % 3 opens the
    // first. Shift+Tab takes the same step through the reversed list.
    const auto open = std::ranges::find(fields, EditBox::editing());
    if (open != fields.end()) fields[(open - fields.begin() + 1) % fields.size()]->openKeyboard();
}

// On a phone, reading the confirmation letter sends the app to the background, and it looks again on its return. A
// window only loses the focus, which must not interrupt any other screen.
void returnFromLetter() {
    if (SceneManager::getCurrScene() != SceneType::EmailConfirm) return;
    Engine::enterBackground();
    Engine::enterForeground();
}

}  // namespace

void EventLoop::run() {
    while (!_closed) {
        const double start = Clock::steady();
        runFrame();
        takeEventsUntil(start + App::kFrameInterval);
        if (_closed || Clock::steady() - _lastActivity < kLivelySeconds) continue;
        const double rest = Stage::isFrameLoopRunning() ? kIdleInterval : kBackgroundInterval;
        // Given no event to fill in, SDL leaves the one that ends the wait in the queue. A frame
        // runs first, and then takeEventsUntil handles it.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(rest * 1000));
    }
}

void EventLoop::runFrame() {
    // Players are polled before the tick, so the app's timers see their latest state. Both steps
    // go on in the background, where the drawing below is skipped.
    const bool playing = MpvPlayer::pollAll();
    Engine::tick();
    if (!Stage::isFrameLoopRunning()) return;
    // This comes after the tick, which may have replaced the scene, and before the drawing, so
    // that no frame lacks the alert.
    _side.showTopAlert();
    const bool drew = Display::drawFrame(std::exchange(_damaged, false));
    if (drew) _window.present();
    // Loading and queued work count as activity though nothing was drawn. Otherwise the loop would
    // take its longer sleeps and notice the results late.
    if (drew || playing || WorkInFlight::count() > 0 || !UiQueue::isEmpty()) _lastActivity = Clock::steady();
}

void EventLoop::takeEventsUntil(double deadline) {
    SDL_Event event;
    while (!_closed) {
        // After a slow frame the time left is negative and becomes 0, with which SDL only polls.
        // Events that are already queued are therefore still handled.
        const int milliseconds = static_cast<int>((deadline - Clock::steady()) * 1000);
        if (!SDL_WaitEventTimeout(&event, std::max(0, milliseconds))) return;
        handle(event);
        _lastActivity = Clock::steady();
    }
}

void EventLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _closed = true;
            break;
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return handleButton(event.button);
        case SDL_MOUSEMOTION:
            // A mouse also moves with no button pressed, which a finger on glass cannot do, so
            // such motion is dropped.
            if (TouchDispatcher::isFingerDown())
                TouchDispatcher::moved(_window.toStage(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            return handleWheel(event.wheel);
        case SDL_KEYDOWN:
            return handleKey(event.key.keysym, event.key.repeat != 0);
        case SDL_KEYUP:
            // The modifiers are read anew at each press and release, so letting go of one Ctrl key
            // while the other is down still counts as held.
            _controlHeld = event.key.keysym.mod & KMOD_CTRL;
            break;
        case SDL_TEXTINPUT:
            if (!_controlHeld) type(event.text.text);
    }
}

void EventLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return Engine::enterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return Engine::enterForeground();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return returnFromLetter();
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // A tiling window manager, or a screen of another density, has the last word on the size.
            if (_window.pixelSize() != Stage::visibleSize()) _side.resize(_window.pixelSize());
            // A resized window needs drawing even when the stage already has its size.
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            _damaged = true;
    }
}

void EventLoop::handleButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // The mouse's back button acts on the press. Its release is dropped by the next line, as only
    // the left button is the finger.
    if (event.button == SDL_BUTTON_X1 && down) goBack();
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = _window.toStage(event.x, event.y);
    down ? TouchDispatcher::began(point) : TouchDispatcher::ended(point);
}

void EventLoop::handleWheel(const SDL_MouseWheelEvent& event) {
    const Size stage = Stage::visibleSize();
    // On a stage of 1000 by 600 the step is 120, so a notch of 1 scrolls by -120 and a touchpad's
    // 0.5 by -60.
    const float step = std::min(stage.width, stage.height) * kWheelStep;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    ScrollView::scrollWheel(_window.toStage(x, y), Vec2(event.preciseX, event.preciseY) * -step);
}

void EventLoop::handleKey(const SDL_Keysym& key, bool repeated) {
    _controlHeld = key.mod & KMOD_CTRL;
    // A shortcut acts once for each press. Held down, F3 does not toggle again and Ctrl+V does not
    // paste again, as neither key is in the editing table below.
    if (!repeated && handleShortcut(key)) return;
    const auto editing = kEditingKeys.find(key.sym);
    if (editing == kEditingKeys.end()) return;
    if (!_side.alert()) {
        Keyboard::press(editing->second);
    } else if (editing->second == Keyboard::Key::Return && !repeated) {
        // Return stands for the alert's last button. Repeats are ignored, so one long press cannot
        // answer the next alert as well.
        _side.answerAlert(_side.alert()->buttons.back().code);
    }
}

// True means that the key is used up. Tab under an alert falls through to false, and handleKey
// then finds no editing key for it.
bool EventLoop::handleShortcut(const SDL_Keysym& key) {
    const bool shift = key.mod & KMOD_SHIFT;
    if (key.sym == SDLK_ESCAPE) {
        goBack();
    } else if (key.sym == SDLK_TAB && !_side.alert()) {
        openNextField(shift);
    } else if (key.sym == SDLK_F2) {
        _side.rotate();
    } else if (key.sym == SDLK_F3) {
        _side.setOnline(!_side.isOnline());
        // Asked after the switch, so the window shows the state that the Java side is really in.
        _window.showOffline(!_side.isOnline());
    } else if ((_controlHeld && isLetterKey(key, SDLK_v, SDL_SCANCODE_V)) || (shift && key.sym == SDLK_INSERT)) {
        type(clipboardText());
    } else if (_controlHeld && isLetterKey(key, SDLK_q, SDL_SCANCODE_Q)) {
        _closed = true;
    } else {
        return false;
    }
    return true;
}

// As on a phone, the key first puts the keyboard away.
void EventLoop::goBack() {
    // An alert comes before the keyboard: while one is shown, back goes to the Java side even with
    // the keyboard open.
    Keyboard::isOpen() && !_side.alert() ? Keyboard::dismiss() : _side.pressBack();
}

void EventLoop::type(const std::string& text) {
    if (!_side.alert()) Keyboard::insertText(text);
}

}  // namespace zorvic
