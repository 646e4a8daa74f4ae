#pragma once

#include <optional>

#include "core/media/audio_player.h"
#include "engine/widgets/layout.h"

namespace zorvic {

class Label;
class PlaybackSlider;

// The bar at the bottom of a listening screen, as wide as the screen. It plays and pauses the owner's player, and
// leaves seeking and the other buttons to the owner. UI thread.
class PlayerPanel : public Layout {
public:
    enum class PlayerPanelType {
        // A row of five buttons under the slider, the time and a line of text.
        Full,
        // One row: play, time, slider, settings.
        Compact,
    };

    static PlayerPanel* create(PlayerPanelType type);
    using Layout::init;
    bool init(PlayerPanelType type);

    // Lays the bar out for the present size of the screen.
    void updateUI();
    // The compact bar asks the player for the position and the duration instead.
    void updateTime(float position, float duration, const std::string& text);
    // Shows the pause icon while the player plays, else the play icon.
    void setPlayVisualState();
    void setNextEnabled(bool enabled);
    void setPrevEnabled(bool enabled);
    void setSettingsVisible(bool visible);
    // The top centre of the settings button, in world space.
    Vec2 getSettingsPopupPosition() const;

    // Note whether the player plays, and bring that state back.
    void holdPlayerState();
    void resumePlayerState();

    AudioPlayer _audio_player;
    std::function<void()> _open_settings_callback = [] {};
    std::function<void()> _open_annotation_callback = [] {};
    std::function<void()> _prev_callback = [] {};
    std::function<void()> _next_callback = [] {};
    std::function<void(float progress, bool finished)> _slider_progress_callback = [](float, bool) {};

private:
    bool isCompact() const { return _type == PlayerPanelType::Compact; }
    Size buttonSize() const;
    Widget* createBtn(const std::string& name, const std::string& icon, float iconHeight, std::function<void()> onTap);
    void createButtons();
    void createSlider();
    Label* createLabel(const std::string& text, Vec2 anchor);
    void layOutCompact(float left, float right);
    void layOutFull(float left, float right);
    void togglePlayback();
    void skip(std::function<void()> callback);
    void onSliderTouch(TouchEvent event);

    PlayerPanelType _type = PlayerPanelType::Full;
    Node* _topLine = nullptr;
    Widget* _playButton = nullptr;
    Widget* _prevButton = nullptr;
    Widget* _nextButton = nullptr;
    Widget* _menuButton = nullptr;
    Widget* _settingsButton = nullptr;
    PlaybackSlider* _slider = nullptr;
    Label* _timeLabel = nullptr;
    Label* _titleLabel = nullptr;
    // The position and the duration last written, in whole seconds.
    std::optional<std::pair<int, int>> _shownTime;
    bool _showsPause = false;
    bool _wasPlaying = true;
    bool _isSeeking = false;
};

}  // namespace zorvic
