/*
 * Checks how widgets receive touches and how buttons, check boxes, sliders and video players react
 * to them or to code. Panels append what they hear to one shared list, so the order of its entries
 * shows who was reached and when. Touches come from the tap and drag helpers or straight from the
 * dispatcher where a test has to act while the finger is down. The video test replaces touches
 * with recorded Java calls and events sent back by hand.
 */
#include "engine/input/touch_dispatcher.h"
#include "engine/render/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/video_player.h"
#include "support/engine_test.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetTest : public EngineTest {
protected:
    // Logs touch events other than moves under the panel's name, as in "a began". kNames is
    // indexed by the event's number, so its order must match TouchEvent.
    Layout* panel(const std::string& name, Rect box, Node* parent = scene()) {
        Layout* layout = Layout::create(box.size);
        layout->setPosition(box.origin);
        layout->setTouchEnabled(true);
        layout->setTouchCallback([this, name](Widget*, TouchEvent event) {
            constexpr const char* kNames[] = {" began", " moved", " ended", " cancelled"};
            if (event != TouchEvent::Moved) heard.push_back(name + kNames[static_cast<int>(event)]);
        });
        parent->addChild(layout);
        return layout;
    }

    std::vector<std::string> heardOnTap(Vec2 point) {
        heard.clear();
        tap(point);
        return heard;
    }

    // Writes an opaque white PNG named after its size; asking for the same size again rewrites the
    // same file.
    std::string picture(int width, int height) {
        const std::string path = writable.path() + std::to_string(width) + "x" + std::to_string(height) + ".png";
        files::write(path, Image{width, height, std::vector<uint8_t>(width * height * 4, 255)}.encodePng());
        return path;
    }

    std::vector<std::string> heard;
};

TEST_F(WidgetTest, ReleaseInsideEndsAndOutsideCancels) {
    Layout* widget = panel("a", {100, 100, 100, 100});
    int taps = 0;
    widget->onTap([&] { ++taps; });
    drag({110, 110}, {190, 190});
    // Lifts 100 pixels to the right of the widget: a cancel and no tap, though the end position is
    // still recorded.
    drag({110, 110}, {300, 190});
    EXPECT_THAT(heard, ElementsAre("a began", "a ended", "a began", "a cancelled"));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(widget->getTouchBeganPosition(), Vec2(110, 110));
    EXPECT_EQ(widget->getTouchEndPosition(), Vec2(300, 190));

    EXPECT_THAT(heardOnTap({60, 60}), IsEmpty());
    // The area grows about the centre, from 100..200 to 50..250, which takes in 60.
    widget->setTouchAreaFactor(2);
    EXPECT_THAT(heardOnTap({60, 60}), ElementsAre("a began", "a ended"));
}

TEST_F(WidgetTest, TouchGoesToTheTopmostWidgetThatCanTakeIt) {
    // One change to the tree and the panels then expected to hear a tap, topmost first. The tap at
    // (120, 120) is inside the child, which spans 50 to 150, and inside the floor, but outside the
    // parent's 100 pixels. So the parent itself stays silent, and clipping to it cuts the child
    // off at that point.
    struct Case {
        const char* name;
        void (*change)(Layout* parent, Layout* child);
        std::vector<std::string> began;
    };
    const Case cases[] = {
        {"plain", [](Layout*, Layout*) {}, {"child"}},
        {"not swallowing", [](Layout*, Layout* child) { child->setSwallowTouches(false); }, {"child", "floor"}},
        {"hidden", [](Layout*, Layout* child) { child->setVisible(false); }, {"floor"}},
        {"disabled", [](Layout*, Layout* child) { child->setEnabled(false); }, {"floor"}},
        {"touch off", [](Layout*, Layout* child) { child->setTouchEnabled(false); }, {"floor"}},
        {"parent hidden", [](Layout* parent, Layout*) { parent->setVisible(false); }, {"floor"}},
        {"parent disabled", [](Layout* parent, Layout*) { parent->setEnabled(false); }, {"floor"}},
        {"parent touch off", [](Layout* parent, Layout*) { parent->setTouchEnabled(false); }, {"child"}},
        {"parent clips", [](Layout* parent, Layout*) { parent->setClippingEnabled(true); }, {"floor"}},
    };
    for (const Case& each : cases) {
        scene()->removeAllChildren();
        panel("floor", {0, 0, 500, 500});
        Layout* parent = panel("parent", {0, 0, 100, 100});
        each.change(parent, panel("child", {50, 50, 100, 100}, parent));
        std::vector<std::string> expected;
        for (const char* event : {" began", " ended"}) {
            for (const std::string& name : each.began) expected.push_back(name + event);
        }
        EXPECT_EQ(heardOnTap({120, 120}), expected) << each.name;
    }
}

TEST_F(WidgetTest, TapHandlerMayRemoveItsWidgetAndReplaceItself) {
    Layout* widget = panel("a", {0, 0, 100, 100});
    step();
    // Replaces itself, removes its widget and then reads its capture, so the closure must outlive
    // the call. A string of 100 characters is too long for the usual inline buffer and lives on
    // the heap, where a freed closure would leave it dangling.
    widget->onTap([this, widget, note = std::string(100, 'x')] {
        widget->onTap(nullptr);
        widget->removeFromParent();
        heard.push_back(note);
    });
    EXPECT_THAT(heardOnTap({50, 50}), ElementsAre("a began", "a ended", std::string(100, 'x')));
}

TEST_F(WidgetTest, CancelFromCodeReachesOnlyAHeldWidget) {
    Layout* widget = panel("a", {0, 0, 100, 100});
    // No touch is held yet, so this must go unheard. The second call cancels the held touch, and
    // the lift after it brings no further event.
    TouchDispatcher::sendGraphPriorityListenersCancelEvent(widget);
    TouchDispatcher::began({50, 50});
    TouchDispatcher::sendGraphPriorityListenersCancelEvent(widget);
    EXPECT_FALSE(widget->isPressed());
    TouchDispatcher::ended({50, 50});
    EXPECT_THAT(heard, ElementsAre("a began", "a cancelled"));
}

TEST_F(WidgetTest, ButtonTakesItsPictureOrTitleSizeUntilGivenOne) {
    Button* button = show(Button::create());
    button->setTitle("Далее", "", 30, Color::Black);
    EXPECT_GT(button->getWidth(), 0);
    EXPECT_EQ(button->getContentSize(), button->getTitleLabel()->getContentSize());
    button->loadTextureNormal(picture(40, 20));
    EXPECT_EQ(button->getContentSize(), Size(40, 20));

    // From here the size is set by hand, so the 10 x 10 picture no longer changes it.
    button->setContentSize({200, 80});
    button->setNineSliceEnabled(true);
    button->loadTextureNormal(picture(10, 10));
    button->setColor({255, 0, 0});
    EXPECT_EQ(button->getContentSize(), Size(200, 80));
    EXPECT_NEAR((button->getTitleLabel()->getWorldBox().center() - button->getWorldBox().center()).length(), 0, 0.01);
    // The button's red doesn't reach its title, and the title isn't listed among the button's
    // children.
    EXPECT_EQ(button->getTitleLabel()->getDisplayedColor(), Color::White);
    EXPECT_THAT(button->getChildren(), IsEmpty());
}

TEST_F(WidgetTest, CheckBoxReportsTapsButNotCode) {
    CheckBox* box = show(CheckBox::create(picture(40, 40), picture(20, 20)));
    box->setPosition(100, 100);
    std::vector<bool> changes;
    box->onChange([&](bool selected) { changes.push_back(selected); });
    // A change from code goes unreported, so the first entry is the false of the first tap. The
    // drag ends outside the box and changes nothing.
    box->setSelected(true);
    tap(box);
    drag({100, 100}, {300, 100});
    tap(box);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(WidgetTest, SliderFollowsTheFingerAndZoomsItsBall) {
    Slider* slider = show(Slider::create());
    slider->loadBarTexture(picture(200, 10));
    slider->loadBallTextures(picture(80, 80));
    slider->setPosition(200, 100);
    slider->setSlidBallNormalRendererScale(0.5, 0.5);
    std::vector<Slider::Event> events;
    slider->onEvent([&](Slider::Event event) { events.push_back(event); });
    // Sets the percent with the handler already in place, yet the events must begin with BallDown.
    slider->setPercent(25);

    // y 115 misses the 10-pixel bar but hits the ball, which at scale 0.5 reaches 20 pixels from
    // its centre. The ball stands at x 150 for 25 percent, so pressing there changes no value;
    // moving to 900 clamps to 100 and reports one change.
    TouchDispatcher::began({150, 115});
    TouchDispatcher::moved({900, 400});
    EXPECT_FLOAT_EQ(slider->getBall()->getScale(), 0.6f);
    TouchDispatcher::ended({900, 400});
    EXPECT_FLOAT_EQ(slider->getBall()->getScale(), 0.5f);
    EXPECT_EQ(slider->getPercent(), 100);
    EXPECT_THAT(events, ElementsAre(Slider::Event::BallDown, Slider::Event::PercentChanged, Slider::Event::BallUp));
}

TEST_F(WidgetTest, VideoPlayerDrivesItsOwnHostPlayer) {
    VideoPlayer::addNatives();
    VideoPlayer* other = show(VideoPlayer::create());
    VideoPlayer* player = show(VideoPlayer::create());
    // The second createPlayer call belongs to player; its first argument identifies that player in
    // the later calls.
    const Java::Value index = java.calls("createPlayer").at(1).at(0);
    std::vector<VideoPlayer::Event> events;
    player->onEvent([&](VideoPlayer::Event event) { events.push_back(event); });
    other->onEvent([](VideoPlayer::Event) { ADD_FAILURE(); });

    // A file URL is refused with an Error event, and the calls that follow must not reach Java.
    player->setURL("file:///etc/passwd");
    player->seekTo(3);
    player->play();
    EXPECT_FALSE(player->isPlaying());
    for (const char* method : {"setSource", "seekTo", "play"}) EXPECT_THAT(java.calls(method), IsEmpty());

    player->setURL("https://example.com/a.mp4");
    player->seekTo(1.5);
    player->setSpeed(1.25);
    java.answer("getDurationInMilliseconds", 2500);
    // Seconds go out as milliseconds, 1.5 as 1500, and speed as percent, 1.25 as 125; the duration
    // comes back as 2500 / 1000.
    EXPECT_THAT(java.calls("seekTo"), ElementsAre(Java::Arguments{index, 1500}));
    EXPECT_THAT(java.calls("setPlaybackSpeed"), ElementsAre(Java::Arguments{index, 125}));
    EXPECT_EQ(player->getDuration(), 2.5);

    Java::callNative(Java::kVideoHelper, "onVideoEvent", {index, 0});
    step();
    EXPECT_TRUE(player->isPlaying());
    player->removeFromParent();
    step();
    // Comes after the player has been removed, so neither handler may hear it.
    Java::callNative(Java::kVideoHelper, "onVideoEvent", {index, 3});
    step();
    EXPECT_THAT(events, ElementsAre(VideoPlayer::Event::Error, VideoPlayer::Event::Playing));
    EXPECT_THAT(java.calls("removePlayer"), ElementsAre(Java::Arguments{index}));
}

}  // namespace
}  // namespace zorvic
