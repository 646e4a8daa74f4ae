#pragma once

#include "hosts/desktop/desktop_side.h"

union SDL_Event;
struct SDL_Keysym;
struct SDL_MouseButtonEvent;
struct SDL_MouseWheelEvent;
struct SDL_WindowEvent;

namespace zorvic {

// Turns the window's events into the engine's and runs its frames. It sleeps between them, and draws only when the
// stage has changed. UI thread only.
class EventLoop {
public:
    EventLoop(Window& window, DesktopSide& side) : _window(window), _side(side) {}

    // Until the window is closed.
    void run();

private:
    void runFrame();
    void takeEventsUntil(double deadline);

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    void handleKey(const SDL_Keysym& key, bool repeated);
    bool handleShortcut(const SDL_Keysym& key);
    void goBack();
    void type(const std::string& text);

    Window& _window;
    DesktopSide& _side;
    bool _closed = false;
    // The window needs drawing, though the stage may not have changed.
    bool _damaged = true;
    // X11 sends a Cyrillic letter as text even when it is part of a shortcut.
    bool _controlHeld = false;
    // When something last moved, played, loaded or was touched, by the steady clock.
    double _lastActivity = 0;
};

}  // namespace zorvic
