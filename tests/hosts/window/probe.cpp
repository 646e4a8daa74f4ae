// The real window around a small scene that prints what reaches it. It takes the window's options, with a video file as
// the link. From the top: a row of buttons, a text field, the video, and a list.

#include <cstdio>

#include "app/app.h"
#include "base/format.h"
#include "core/platform/back_key_android_helper.h"
#include "core/platform/device.h"
#include "core/platform/device_orientation_helper.h"
#include "core/platform/native_alert.h"
#include "engine/platform/device.h"
#include "engine/platform/engine.h"
#include "engine/render/display.h"
#include "engine/scene/stage.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"
#include "hosts/desktop/desktop_options.h"
#include "hosts/desktop/event_loop.h"
#include "service/options.h"

namespace zorvic {
namespace {

// Output to a pipe is buffered in blocks, so without the flush a program that waits for a line
// might not see it in time.
void say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

void askToDelete() {
    NativeAlert::confirm("Удалить загрузку?", "Видео останется в каталоге, но без интернета его не посмотреть.", "Нет",
                         "Удалить", [] { say("confirmed"); });
}

void openLinks() {
    // The second URL holds characters that a shell would act on, so it arrives whole only if no
    // shell parses it.
    for (const char* url : {"file:///etc/passwd", "https://example.com/?a=$(id);b"}) Device::openURL(url);
}

void lockAndAllowLandscape() {
    BackKeyAndroidHelper::lockBackKey();
    DeviceOrientationHelper::setLandscapeSupport(true);
}

class Probe : public Application {
public:
    explicit Probe(std::string video) : _video(std::move(video)) {}

    // The scene has to be set first, because the add methods attach to Stage::scene(). "started"
    // comes last, when the buttons, the field and the list can be used; the video waits for the
    // last button.
    bool applicationDidFinishLaunching() override {
        Layout* scene = Layout::create(Stage::visibleSize());
        scene->setBackgroundColor(Color::White);
        Stage::setScene(scene);
        addButtons({askToDelete, openLinks, lockAndAllowLandscape, [] { ClipboardHelper::copyText(" 🦔"); },
                    [this] { addVideo(); }});
        addField();
        addList();
        say("started");
        return true;
    }

    void applicationDidEnterBackground() override { say("background"); }
    void applicationWillEnterForeground() override { say("foreground"); }

private:
    // With the anchor at the bottom left, the position is the lower left corner of the box, so y
    // counts up from the bottom of the scene.
    static void place(Node* node, Rect box) {
        node->setAnchorPoint(Anchor::BottomLeft);
        node->setContentSize(box.size);
        node->setPosition(box.origin);
        Stage::scene()->addChild(node);
    }

    // The buttons are bare areas without a node or a picture. Button i covers 70 units from x = 70
    // i, so a touch at (150, 600) is button 2. The index and the action are copied into the
    // listener, since the loop and the vector are gone when a touch comes. The line is printed
    // after the action has returned.
    static void addButtons(const std::vector<std::function<void()>>& actions) {
        for (size_t i = 0; i < actions.size(); ++i) {
            const auto began = [i, action = actions[i]](const Touch& touch) {
                if (Rect(i * 70, 580, 70, 60).contains(touch.location)) {
                    action();
                    say(formatText("button %zu", i));
                }
                return false;
            };
            Stage::scene()->addTouchListener({.onBegan = began});
        }
    }

    static void addField() {
        EditBox* field = EditBox::create({});
        field->setFontColor(Color::Black);
        // The exchange stores the current text and yields the one from the frame before, so a line
        // is printed just when the two differ. The first comparison is with an empty text, so an
        // empty field stays silent.
        field->scheduleEveryFrame("watch", [field, last = std::string()](float) mutable {
            if (std::exchange(last, field->getText()) != field->getText()) say("text " + last);
        });
        place(field, {0, 520, 360, 60});
    }

    // Each press of the button adds another player on top of the earlier ones.
    void addVideo() const {
        VideoPlayer* video = VideoPlayer::create();
        place(video, {0, 300, 360, 200});
        video->setFileName(_video);
        video->play();
    }

    static void addList() {
        ScrollView* list = ScrollView::create();
        place(list, {0, 0, 360, 300});
        // The content is 100 units taller than the view, which leaves that much to scroll.
        list->setInnerContainerSize({360, 400});
        list->onScroll(
            [list](ScrollView::Event) { say(formatText("list %.0f", -list->getInnerContainerPosition().y)); });
    }

    std::string _video;
};

void sayBack() {
    say("back");
}

void saySize(int width, int height) {
    say(formatText("size %d %d", width, height));
}

}  // namespace
}  // namespace zorvic

int main(int argc, char** argv) {
    using namespace zorvic;
    // The program's own name in argv[0] is left out.
    const DesktopOptions options = DesktopOptions::parse({argv + 1, argv + argc});
    Window window(options.device);
    DesktopSide side(options.device, window);
    App::addNatives();
    // The natives are registered before the engine starts, so they are in place when the
    // application launches.
    Java::addNative(Java::kActivity, "backKeyPressed", sayBack);
    Java::addNative(Java::kActivity, "updateOrientation", saySize);
    Engine::start(std::make_unique<Probe>(options.link),
                  {window.pixelSize(), service::builtResourceFolder(), options.device.appFolder()});
    // The call returns when the loop ends. The engine is then shut down while the display is still
    // open.
    EventLoop(window, side).run();
    Engine::shutdown();
    Display::close();
}
