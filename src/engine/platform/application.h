#pragma once

namespace zorvic {

// What the engine runs. The engine owns it and calls it on the UI thread.
class Application {
public:
    virtual ~Application() = default;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace zorvic
