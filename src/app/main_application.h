#pragma once

#include "app/main_delegate.h"
#include "engine/platform/application.h"

namespace zorvic {

// The application object: starts the services in their order and follows the app to the background and back. It only
// starts work; no step waits for a reply. The engine owns it. UI thread.
class MainApplication : public Application {
public:
    MainApplication();
    ~MainApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    void startQVApplication();

    MainDelegate _delegate;
};

}  // namespace zorvic
