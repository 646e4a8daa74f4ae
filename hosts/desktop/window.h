#pragma once

#include "hosts/common/device_profile.h"

struct SDL_Window;

namespace zorvic {

// The one window and its OpenGL ES context, which is current while this lives. Main thread only.
class Window {
public:
    // Throws std::runtime_error without a display or a driver.
    explicit Window(const DeviceProfile& device);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // More than the window's size on a high-density screen.
    Size pixelSize() const;
    // A pointer position in the stage's space.
    Vec2 toStage(int x, int y) const;

    void setLandscape(bool landscape);
    void showOffline(bool offline);
    void minimise();
    void present();

private:
    [[noreturn]] static void fail(const std::string& sentence);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Size _portraitSize;
};

}  // namespace zorvic
