#pragma once

#include <functional>

#include "engine/widgets/layout.h"
#include "features/video_exercises/watch/phrase_timing.h"

namespace zorvic {

class IconButton;
class SubtitleView;

// What the learner watches with: the subtitles between two arrows, and in portrait the info, play and start buttons.
// It covers the lesson panel, or the video in landscape, and is hidden at first. UI thread.
class WatchLayer : public Layout {
public:
    struct Handlers {
        std::function<void()> info;
        std::function<void()> playPause;
        std::function<void()> start;
        std::function<void(PhraseTiming::ChangePhraseType)> changePhrase;
    };

    // The width is that of the screen in portrait; the progress is in percent.
    static WatchLayer* create(float width, int progress, const Handlers& handlers);
    using Layout::init;
    bool init(float width, int progress, const Handlers& handlers);

    // The subtitles must be shown again afterwards.
    void layOut(Size size, bool landscape);
    // Keeps them clear of what covers that much of the video's lower edge; ignored in portrait.
    void liftSubtitles(float height);
    void fade(bool visible);
    void setPlaying(bool playing);

    SubtitleView* getSubtitleView() const { return _subtitleView; }
    float getSubtitleWidth() const;
    bool isLandscape() const { return _isLandscape; }

private:
    static Layout* createAdditioinalControlsTop(float width, const Handlers& handlers);
    Layout* createAdditioinalControlsBottom(float width, int progress, const Handlers& handlers);
    IconButton* addArrow(PhraseTiming::ChangePhraseType change, const Handlers& handlers);

    SubtitleView* _subtitleView = nullptr;
    Layout* _topBar = nullptr;
    Layout* _bottomBar = nullptr;
    IconButton* _playButton = nullptr;
    IconButton* _previousArrow = nullptr;
    IconButton* _nextArrow = nullptr;
    bool _isLandscape = false;
};

}  // namespace zorvic
