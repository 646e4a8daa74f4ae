#pragma once

#include "engine/scene/node.h"
#include "hosts/common/java_side.h"
#include "hosts/desktop/window.h"

namespace zorvic {

// The Java side as a desktop plays it: mpv, the browser, the clipboard, phone numbers, and alerts drawn over the scene.
// The window must outlive it. UI thread only.
class DesktopSide : public JavaSide {
public:
    DesktopSide(DeviceProfile device, Window& window);

    // Keeps the top alert over the scene, which the app may have replaced or rotated. Once a frame.
    void showTopAlert();

protected:
    std::unique_ptr<MediaPlayer> createPlayer(bool video) override;
    bool openInBrowser(const std::string& url) override;
    void orientationChanged() override;
    void alertsChanged() override;
    void record(const Java::Call& call) override;

private:
    void removeAlertView();

    Window& _window;
    Weak<Node> _alertView;
};

}  // namespace zorvic
