/*
 * Drives the player's sliders, panel and sound button with simulated touches and checks what they
 * display, report and ask of the Java side. The fixture stands in for the platform player: its
 * "play" and "pause" handlers set one flag and "isPlaying" reads it back. Test callbacks write the
 * same flag, which shows whether a widget restores the state that its owner disturbed.
 */
#include "support/core_test.h"
#include "ui/toolkit.h"
#include "ui/widgets/player/player_panel.h"
#include "ui/widgets/player/setting_slider.h"
#include "ui/widgets/player/zorvic_sound_button.h"

namespace zorvic {
namespace {

using testing::Contains;
using testing::ElementsAre;
using PanelType = PlayerPanel::PlayerPanelType;

class PlayerWidgets : public CoreTest {
protected:
    PlayerWidgets() {
        const auto setsPlaying = [this](bool value) {
            return [this, value](const auto&) { return playing = value, Java::Value(); };
        };
        java.handle("play", setsPlaying(true));
        java.handle("pause", setsPlaying(false));
        java.handle("isPlaying", [this](const auto&) { return Java::Value(playing); });
    }

    // Gives the world position at a share of the slider's width, halfway up. A share above 1 lies
    // beyond the right end.
    static Vec2 along(const Node* slider, float share) {
        return slider->convertToWorldSpace(slider->getContentSize().at({share, 0.5}));
    }

    template <class Slider>
    static Slider* showSlider(Slider* slider) {
        slider->setContentSize({500, 100});
        return place(scene(), slider, Anchor::Center, {360, 600});
    }

    static PlayerPanel* showPanel(PanelType type) {
        PlayerPanel* panel = show(PlayerPanel::create(type));
        panel->_audio_player = AudioPlayer::create(nullptr);
        return panel;
    }

    // Collects the direct children that are labels, in child order, so the ElementsAre checks
    // depend on the order in which a widget adds its labels.
    static std::vector<std::string> texts(const Node* node) {
        std::vector<std::string> found;
        for (Node* child : node->getChildren()) {
            if (const auto* label = dynamic_cast<Label*>(child)) found.push_back(label->getString());
        }
        return found;
    }

    bool playing = false;
};

TEST_F(PlayerWidgets, TheFingerOverridesTheOwnerAndMayNeedToHitTheBall) {
    PlaybackSlider* slider = showSlider(PlaybackSlider::create(8, 30));
    // The owner resets the progress from inside the slide callback, yet the value under the finger
    // must be the one that remains.
    slider->slide_callback = [slider](float) { slider->setProgress(0); };
    tap(along(slider, 0.4f));
    EXPECT_FLOAT_EQ(slider->getProgress(), 0.4f);

    slider->_touch_mode = PlaybackSlider::TouchMode::BallOnly;
    // The ball rests at 0.4, so a drag that starts at 0.6, 100 units away on a slider 500 wide,
    // misses it and changes nothing. The next drag starts on the ball, and its end at 1.2 is
    // clamped to 1.
    drag(along(slider, 0.6f), along(slider, 0.9f));
    EXPECT_FLOAT_EQ(slider->getProgress(), 0.4f);
    drag(along(slider, 0.4f), along(slider, 1.2f));
    EXPECT_EQ(slider->getProgress(), 1);

    slider->setProgress(NAN);
    EXPECT_EQ(slider->getProgress(), 0);
}

TEST_F(PlayerWidgets, ASettingSliderReportsEachStepOnce) {
    SettingSlider* slider = showSlider(SettingSlider::create(8, 30, 0, 20, 5));
    std::vector<int> values;
    slider->_value_callback = [&](int value) { values.push_back(value); };
    // Values round down to a step of 5: the shares give 2, 5, 5.2, 8 and 10, hence 0, 5, 5, 5 and
    // 10, and only a change is reported. Of the values set directly, 13 becomes 10 again and 99 is
    // clamped to 20.
    for (const float share : {0.1f, 0.25f, 0.26f, 0.4f, 0.5f}) tap(along(slider, share));
    for (const int value : {10, 13, 99}) slider->setCurrentValue(value);
    EXPECT_THAT(values, ElementsAre(5, 10, 20));

    SettingSlider* stepless = showSlider(SettingSlider::create(8, 30, 5, 20, 0));
    EXPECT_EQ(stepless->getCurrentValue(), 5);
    // With a step of 0 the value is not snapped: 5 + 0.4 * 15 = 11.
    tap(along(stepless, 0.4f));
    EXPECT_THAT(texts(stepless), ElementsAre("5", "20", "11"));
}

TEST_F(PlayerWidgets, ThePanelWritesTheTimeAndBearsAMissingDuration) {
    PlayerPanel* full = showPanel(PanelType::Full);
    // 3725 s is 1 h 2 min 5 s, and 3725 / 4000 = 93.1 %, written without decimals.
    full->updateTime(3725, 4000, "Chapter 2");
    EXPECT_THAT(texts(full), ElementsAre("01:02:05 / 01:06:40 (93%)", "Chapter 2"));
    full->updateTime(3, 0, "");
    EXPECT_THAT(texts(full), Contains("00:00:03 / 00:00:00 (0%)"));
    EXPECT_EQ(full->getChildByName<PlaybackSlider>("seek")->getProgress(), 0);

    PlayerPanel* compact = showPanel(PanelType::Compact);
    // The answers are in milliseconds. The call below passes zeros, so the expected text can only
    // come from these. The compact form has no hours: 1:02:05 appears as 02:05.
    java.answer("getCurrentPlayback", 3'725'000);
    java.answer("getDuration", 4'000'000);
    compact->updateTime(0, 0, "");
    EXPECT_THAT(texts(compact), Contains("02:05 / 06:40"));

    const float width = compact->getChildByName("seek")->getWidth();
    compact->setSettingsVisible(false);
    EXPECT_NEAR(compact->getChildByName("seek")->getWidth(), width + compact->getChildByName("play")->getWidth(), 0.01);
}

TEST_F(PlayerWidgets, SeekingAndSkippingKeepThePlayerAsItWas) {
    PlayerPanel* panel = showPanel(PanelType::Full);
    std::vector<float> seeks;
    // Acts as an owner that pauses the sound whenever the slider moves; the panel has to resume it
    // after the drag. The next callback does the reverse and starts a paused sound, which the
    // panel has to pause again.
    panel->_slider_progress_callback = [&](float progress, bool finished) {
        playing = false;
        if (finished) seeks.push_back(progress);
    };
    panel->_next_callback = [&] { playing = true; };

    tap(panel->getChildByName("next"));
    EXPECT_FALSE(playing);
    tap(panel->getChildByName("play"));
    const Node* slider = panel->getChildByName("seek");
    drag(along(slider, 0.1f), along(slider, 0.5f));
    EXPECT_TRUE(playing);
    EXPECT_THAT(seeks, ElementsAre(testing::FloatNear(0.5f, 0.001f)));
}

TEST_F(PlayerWidgets, TheSoundButtonPlaysItsSoundsInTurn) {
    const std::string first = server.url("/1.mp3");
    const std::string second = server.url("/2.mp3");
    ZorvicSoundButton* button =
        pin(scene(), ZorvicSoundButton::create(100, {{.url = first}, {.url = second}}, Color::Black, Color::Black),
            Anchor::BottomLeft);
    int completed = 0;
    button->_play_completed = [&] { ++completed; };

    tap(button);
    tap(button);
    // The second tap stops the first sound and frees its player. It does not count as a
    // completion, which is why completed is 1 further down.
    EXPECT_TRUE(AudioPlayer::players().empty());
    tap(button);
    AudioPlayer::endPlayEvent(AudioPlayer::players().at(0).id());
    step(3);
    EXPECT_FALSE(button->isPlaying());
    EXPECT_EQ(completed, 1);

    // The turn advances at each start, even if the sound was cut short: taps one, three and four
    // play first, second and first.
    tap(button);
    std::vector<std::string> played;
    for (const auto& call : java.calls("createWithURL")) played.push_back(std::get<std::string>(call[1]));
    EXPECT_THAT(played, ElementsAre(first, second, first));
    button->removeFromParent();
    step();
    EXPECT_TRUE(AudioPlayer::players().empty());
    settle();
}

}  // namespace
}  // namespace zorvic
