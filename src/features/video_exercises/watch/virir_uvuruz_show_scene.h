#pragma once

#include "features/video_exercises/video_exercise_scene.h"
#include "features/video_exercises/watch/phrase_timing.h"
#include "features/video_exercises/watch/watch_settings.h"

namespace zorvic {

class WatchLayer;
class ZorvicEnglishBaseBottomPopup;

// Watching a video exercise. It opens on the lesson's description, which gives way to timed subtitles when the video
// first plays. UI thread.
class VirirUvuruzShowScene : public VideoExerciseScene {
public:
    void updateOrientation() override;

private:
    bool showPlayPause() const override { return true; }
    bool showRepeat() const override { return false; }
    bool showSlider() const override { return true; }
    bool showFullscreen() const override { return true; }
    bool landscapeSupport() const override { return true; }

    void initContent() override;
    float getStartSeekTo() override;
    void layOutContent();

    void playerReady() override;
    void playerPlay() override;
    void playerPause() override;
    void playTime(float seconds) override;
    void playerControlVisible(bool /*visible*/) override { updateSubtitleScrollPosition(); }
    void settingsPressed() override;

    void showSubtitles();
    void updateSubtitleScrollPosition();
    void changePhrase(PhraseTiming::ChangePhraseType change);
    void returnToDescription();
    void onWordPopupOpen(ZorvicEnglishBaseBottomPopup* popup);
    void onWordPopupClose();

    // Null until the exercise has loaded.
    WatchLayer* _contentLayer = nullptr;
    WatchSettings _settings;
    int _subtitleIndex = PhraseTiming::kNoPhrase;
    Weak<ZorvicEnglishBaseBottomPopup> _settingsPopup;
    Weak<ZorvicEnglishBaseBottomPopup> _wordPopup;
    bool _playsAfterWordPopup = false;
};

}  // namespace zorvic
