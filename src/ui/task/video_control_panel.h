#pragma once

#include <functional>

#include "engine/widgets/layout.h"

namespace zorvic {

class IconButton;
class Label;
class PlaybackSlider;

// The controls over a lesson's video. A tap on it shows or hides them, and they fade away by themselves. It keeps only
// their look; the screen that owns it gives it a size and does what they ask. UI thread.
class VideoControlPanel : public Layout {
public:
    using Callback = std::function<void()>;

    // A control without a handler is not built. Each is named like its handler, in snake case.
    struct Handlers {
        Callback back{};
        Callback settings{};
        Callback like{};
        Callback download{};
        Callback fullscreen{};
        Callback playPause{};
        Callback repeat{};
        // Gets a share of the video, 0 to 1.
        std::function<void(float)> seek{};
        std::function<void(bool)> visibilityChanged{};
    };

    static VideoControlPanel* create(Handlers handlers);
    using Layout::init;
    bool init(Handlers handlers);
    // Of the buttons along the top and the bottom.
    static float controlSide();

    void layOut(Size size, bool landscape);
    // Until then it shows nothing and ignores taps.
    void activate();
    // For a video that will not come: the back button alone, until `activate`.
    void offerOnlyBack();
    void removePlaybackControls();

    void setControlsVisible(bool visible);
    bool areControlsVisible() const { return _controlsVisible; }

    // The repeat button shows while the video stands, whatever the other controls do.
    void setPlaying(bool playing);
    void setLiked(bool liked);
    void setDownloadOffered(bool offered);
    void setTime(float seconds, float duration);

private:
    IconButton* addButton(const std::string& name, IconButton* button, const Callback& handler);
    void addSeekBar();
    void layOutSeekBar(float width);
    void noteVisibility(bool visible);
    void updateRepeatButton();

    Handlers _handlers;
    // Holds everything that fades together, and is the shade behind it.
    Layout* _controls = nullptr;
    IconButton* _backButton = nullptr;
    IconButton* _loneBackButton = nullptr;
    IconButton* _settingsButton = nullptr;
    IconButton* _likeButton = nullptr;
    IconButton* _downloadButton = nullptr;
    IconButton* _fullscreenButton = nullptr;
    IconButton* _playPauseButton = nullptr;
    IconButton* _repeatButton = nullptr;
    Layout* _seekBar = nullptr;
    Label* _currentTimeLabel = nullptr;
    Label* _durationLabel = nullptr;
    PlaybackSlider* _seekSlider = nullptr;
    // Measured once, so that the slider does not twitch with the digits.
    float _timeLabelWidth = 0;
    bool _isActive = false;
    bool _isPlaying = false;
    bool _controlsVisible = false;
};

}  // namespace zorvic
