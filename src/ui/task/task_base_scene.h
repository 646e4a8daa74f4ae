#pragma once

#include <optional>

#include "engine/widgets/video_player.h"
#include "ui/navigation/zorvic_english_base_scene.h"
#include "ui/task/lesson_panel.h"
#include "ui/task/task_base_scene_delegate.h"
#include "ui/task/task_facts.h"

namespace zorvic {

class VideoControlPanel;

// The base of the screens that show a lesson's video, above a white panel or over the whole screen in landscape. The
// derived screen loads its lesson in startDownload, then calls initPlayer and enableChangeOrientation; the controls
// and the panel's content show once the video is ready. UI thread.
class TaskBaseScene : public ZorvicEnglishBaseScene, protected TaskFacts, protected TaskBaseSceneDelegate {
public:
    void onEnter() override;
    void onExitTransitionDidStart() override;
    void back() override;
    void updateOrientation() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void showLoader() override;

protected:
    // initUI ends with it.
    virtual void startDownload() = 0;
    // Once, when the video can play or is known to be missing.
    virtual void playerReady() = 0;
    virtual void saveVideoPlaybackTime(float seconds) = 0;
    virtual void playerPlay();
    virtual void playerPause();

    // A screen with other content under the video replaces both. The second runs when the lesson has loaded.
    virtual void initBaseWhitePanelContent();
    virtual void initDescription();

    virtual bool showPlayPause() const = 0;
    virtual bool showRepeat() const = 0;
    virtual bool showSlider() const = 0;
    virtual bool showFullscreen() const = 0;
    virtual bool showSettings() const = 0;
    virtual bool landscapeSupport() const = 0;

    // In percent.
    virtual int getProgress() const = 0;
    virtual int getCommentsCount() const = 0;
    virtual bool isLiked() const = 0;
    // The fourth row, if there is one, is that of the comments.
    virtual std::vector<LessonPanel::Row> getButtonsParams() = 0;
    virtual SceneType getTaskWorkScene() const = 0;

    void initUI() override;
    void initTopPanel() override {}

    // Plays the file if it exists, and otherwise streams. An empty URL means a lesson without a video.
    void initPlayer(const std::string& url, const std::string& filePath, float startTime);
    void enableChangeOrientation();
    // The lesson or its video cannot be had.
    void downloadErrorCallback();
    void togglePlayback();
    void openWorkScene();
    std::string commentsRowText() const;

    // Holds the player and its controls.
    Layout* videoArea = nullptr;
    VideoPlayer* videoPlayer = nullptr;
    VideoControlPanel* controlPanel = nullptr;
    Layout* whitePanel = nullptr;
    // Otherwise the control offers to delete the copy. Set it before initUI.
    bool downloadOffered = true;
    // What the player was last told.
    bool isPlaying = false;

private:
    void initPlayerControlPanel();
    void updatePlayerControlPanel();
    void setPlayerMediaSource();
    void showNoVideo();
    void playerScheduler();
    void waitForBuffer(float duration);
    void becomeReady();
    void setPanelContentVisible(bool visible);
    void showPlaying(bool playing);
    void onPlayerEvent(VideoPlayer::Event event);
    void pauseAndSaveTime();
    void seekToResumeTime();
    void onDownloadTap();
    void toggleFullscreen();

    LessonPanel* _lessonPanel = nullptr;
    Layout* _noVideoCover = nullptr;
    std::string _videoUrl;
    std::string _videoFilePath;
    float _startTime = 0;
    // Where playback stood when the app went to the background.
    std::optional<float> _resumeTime;
    VideoPlayer::Event _lastPlayerEvent = VideoPlayer::Event::Playing;
    bool _isReady = false;
    bool _isInFront = false;
    bool _orientationChangeEnabled = false;
};

}  // namespace zorvic
