/*
 * Opens an SDL window with an OpenGL ES 2 context, sizes and turns it like a phone or tablet, and
 * maps pointer positions to the stage. The order of the constructor matters: hints come before
 * SDL_Init, context attributes after it but before the window, and the context last. A failure on
 * the way shuts SDL down and throws.
 */
#include "hosts/desktop/window.h"

#include <SDL.h>

#include <stdexcept>

#include "app/app.h"
#include "engine/scene/stage.h"

namespace zorvic {
namespace {

constexpr const char* kTitle = "Zorvic English";
constexpr const char* kOfflineTitle = "Zorvic English (offline)";
constexpr Size kPhoneShape{9, 16}, kTabletShape{3, 4};
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;

// Fits both ways round, since the window may be rotated.
Size fittingSize(bool tablet) {
    // Stands in when SDL cannot tell the display's usable area.
    SDL_Rect room{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &room);
    const Size shape = tablet ? kTabletShape : kPhoneShape;
    // The height, the longer side, is fitted to the room's shorter side. Rounding the factor down
    // keeps the shape exact: in 1280 by 720, 648 / 16 is 40.5, so a phone gets 40 times 9 by 16,
    // or 360 by 640.
    return shape * std::floor(std::min(room.w, room.h) * kShareOfDisplay / shape.height);
}

int keptWithin(int start, int length, int roomStart, int roomLength) {
    // The outer max wins when the length exceeds the room, so the start stays visible and the far
    // end runs over.
    return std::max(roomStart, std::min(start, roomStart + roomLength - length));
}

void askForContext() {
    const App::GlContextAttributes wanted;
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, wanted.redBits},
        {SDL_GL_GREEN_SIZE, wanted.greenBits},
        {SDL_GL_BLUE_SIZE, wanted.blueBits},
        {SDL_GL_ALPHA_SIZE, wanted.alphaBits},
        {SDL_GL_DEPTH_SIZE, wanted.depthBits},
        {SDL_GL_STENCIL_SIZE, wanted.stencilBits},
    };
    // SDL reads these when it creates the window and context, so setting them later would have no
    // effect on either.
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
}

void setHints() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    if (SDL_getenv("WAYLAND_DISPLAY")) {
        // SDL tries the names in order, so X11 is the fallback if Wayland fails.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the app as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

}  // namespace

Window::Window(const DeviceProfile& device) {
    setHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on; ./dev drive works without one.");
    askForContext();
    // A device without a size of its own gets one that fits the display.
    _portraitSize = device.size == Size() ? fittingSize(device.tablet) : device.size;
    _window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _portraitSize.width,
                               _portraitSize.height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // The context is null if either step failed, so one check covers both. The error text is read
    // before fail() calls SDL_Quit.
    if (!_context) fail(std::string("Cannot open an OpenGL ES 2 window (") + SDL_GetError() + ").");
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

// The destructor does not run when the constructor throws, so SDL has to be shut down here.
void Window::fail(const std::string& sentence) {
    SDL_Quit();
    throw std::runtime_error(sentence);
}

Size Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

Vec2 Window::toStage(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    // Half a pixel is added to aim at the pixel's centre. SDL counts y from the top and the stage
    // from the bottom, hence the flip: in a window 640 high, y = 0 becomes about 0.999.
    return Stage::visibleSize().at({(x + 0.5f) / width, 1 - (y + 0.5f) / height});
}

void Window::setLandscape(bool landscape) {
    const auto [shorter, longer] = _portraitSize;
    const int width = landscape ? longer : shorter, height = landscape ? shorter : longer;
    // The old place and size must be read before the resize, as the centre is worked out from
    // them.
    SDL_Rect old{}, room{};
    SDL_GetWindowPosition(_window, &old.x, &old.y);
    SDL_GetWindowSize(_window, &old.w, &old.h);
    const bool roomIsKnown = SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window), &room) == 0;
    SDL_SetWindowSize(_window, width, height);
    // It turns about its centre, as a phone does, and stays on the display.
    if (!roomIsKnown) return;
    // Half the change in size moves the corner: going from 360 by 640 at (500, 100) to 640 by 360
    // gives (360, 240), with the same centre.
    SDL_SetWindowPosition(_window, keptWithin(old.x + (old.w - width) / 2, width, room.x, room.w),
                          keptWithin(old.y + (old.h - height) / 2, height, room.y, room.h));
}

void Window::showOffline(bool offline) {
    SDL_SetWindowTitle(_window, offline ? kOfflineTitle : kTitle);
}

void Window::minimise() {
    SDL_MinimizeWindow(_window);
}

void Window::present() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace zorvic
