/*
 * Carries a lesson's video from loading to leaving the screen. initUI builds the player, its
 * controls and a hidden panel, then starts the download; initPlayer chooses the source and starts
 * a timer that first waits for the buffer and then reports the time. _isReady separates these two
 * phases and keeps an unloaded player's time from being saved. Commands to play or pause go
 * through playerPlay and playerPause, so isPlaying and both sets of buttons agree. Entering and
 * leaving the screen claim and give back the device's sleep and orientation settings.
 */
#include "ui/task/task_base_scene.h"

#include "base/files.h"
#include "core/platform/device.h"
#include "core/platform/device_orientation_helper.h"
#include "ui/task/video_control_panel.h"
#include "ui/toolkit.h"
#include "ui/widgets/cards/download_ring.h"

namespace zorvic {
namespace {

using DeviceOrientationHelper::isLandscapeNow;

// A width of 640 gives a video 360 high; the white panel takes the rest of the portrait height.
constexpr float kVideoHeightShare = 9.f / 16;
constexpr float kTickSeconds = 0.05f;
// How much must lie ahead of the start: in the video, for the start to be worth keeping, and in the buffer.
constexpr float kLeadSeconds = 5;
constexpr float kTurnSeconds = 0.5f;
constexpr float kNoVideoTextShare = 0.85f;
// Counted from zero, so this is the fourth row of getButtonsParams.
constexpr size_t kCommentsRow = 3;

}  // namespace

// Building

void TaskBaseScene::initUI() {
    whitePanel =
        pin(this, Layout::create({getWidth(), getHeight() - getWidth() * kVideoHeightShare}), Anchor::BottomLeft);
    whitePanel->setBackgroundColor(Color::White);

    videoArea = pin(this, named("video", Layout::create()), Anchor::TopLeft);
    videoArea->setBackgroundColor(Color::Black);
    videoPlayer = pin(videoArea, VideoPlayer::create(), Anchor::BottomLeft);
    videoPlayer->setKeepAspectRatioEnabled(true);
    videoPlayer->setUpper(true);
    videoPlayer->onEvent(guarded(this, [this](VideoPlayer::Event event) { onPlayerEvent(event); }));
    initPlayerControlPanel();
    // Needs the white panel, the player and the control panel, all of which it resizes or hides
    // without a null check.
    updatePlayerControlPanel();

    initBaseWhitePanelContent();
    // Must come before startDownload: if the lesson loads within that call, becomeReady shows the
    // content, and hiding it afterwards would undo that.
    setPanelContentVisible(false);
    startDownload();
}

// Back, download, like and visibility handlers are set for each screen; the other five stay empty
// unless the derived screen asks for them. The show... methods are asked here, during initUI, so
// their answers must not depend on the loaded lesson.
void TaskBaseScene::initPlayerControlPanel() {
    VideoControlPanel::Handlers handlers;
    handlers.back = [this] { back(); };
    handlers.download = [this] { onDownloadTap(); };
    handlers.like = [this] {
        likePressed();
        // The state is read back from the derived screen instead of being flipped here, so a like
        // that did not take effect is not shown.
        controlPanel->setLiked(isLiked());
    };
    handlers.visibilityChanged = [this](bool visible) { playerControlVisible(visible); };
    if (showSettings()) handlers.settings = [this] { settingsPressed(); };
    if (showFullscreen()) handlers.fullscreen = [this] { toggleFullscreen(); };
    if (showPlayPause()) handlers.playPause = [this] { togglePlayback(); };
    if (showRepeat()) handlers.repeat = [this] { repeatPressed(); };
    // The slider reports a share of the whole: 0.25 of a 200-second video seeks to 50.
    if (showSlider()) handlers.seek = [this](float share) { videoPlayer->seekTo(share * videoPlayer->getDuration()); };

    controlPanel = pin(videoArea, VideoControlPanel::create(std::move(handlers)), Anchor::BottomLeft);
    // Keeps the controls above the loader and the no-video cover, which join the same area later.
    controlPanel->setLocalZOrder(1);
    controlPanel->setLiked(isLiked());
    controlPanel->setDownloadOffered(downloadOffered);
}

// Runs at building and again after each turn. A 640 x 1136 portrait screen gets a 640 x 360 video;
// turned to 1136 x 640, the video fills it and the white panel hides.
void TaskBaseScene::updatePlayerControlPanel() {
    const bool landscape = isLandscapeNow();
    const Size size{getWidth(), landscape ? getHeight() : getWidth() * kVideoHeightShare};
    whitePanel->setVisible(!landscape);
    videoArea->setContentSize(size);
    videoArea->setPosition(0, getHeight());
    videoPlayer->setContentSize(size);
    controlPanel->layOut(size, landscape);
    if (loader) loader->setPosition(size.center());
    // The cover's size and the wrapping of its text come from the video area, so it is rebuilt and
    // not just resized.
    if (_noVideoCover) showNoVideo();
}

void TaskBaseScene::showLoader() {
    ZorvicEnglishBaseScene::showLoader();
    // Puts the loader inside the video area, whose centre updatePlayerControlPanel uses to
    // position it.
    pin(videoArea, loader.get());
}

void TaskBaseScene::showNoVideo() {
    videoArea->removeChild(_noVideoCover);
    _noVideoCover = pin(videoArea, Layout::create(videoArea->getContentSize()));
    _noVideoCover->setBackgroundColor(Color::White);
    Label* text = regularLabel(tr("grammar_no_video"), QVFontSize::getS());
    pin(_noVideoCover, wrapped(text, videoArea->getWidth() * kNoVideoTextShare, TextAlign::Center));
}

// The lesson panel

void TaskBaseScene::initBaseWhitePanelContent() {
    _lessonPanel = LessonPanel::create(
        whitePanel->getContentSize(), getProgress(), [this] { togglePlayback(); }, [this] { openWorkScene(); });
    whitePanel->addChild(_lessonPanel);
}

void TaskBaseScene::initDescription() {
    // A screen that replaced initBaseWhitePanelContent has no lesson panel to fill.
    if (!_lessonPanel) return;
    Node* facts = createFactsBlock(_lessonPanel->getWidth(), ScreenSizeManager::isTablet());
    _lessonPanel->showDescription(facts, getButtonsParams());
    // A lesson opened by a link learns its progress only now.
    _lessonPanel->setProgress(getProgress());
    if (getPhrasesCount() == 0) _lessonPanel->showNoExercise();
}

void TaskBaseScene::setPanelContentVisible(bool visible) {
    for (Node* child : whitePanel->getChildren()) child->setVisible(visible);
}

std::string TaskBaseScene::commentsRowText() const {
    // A negative count is shown as 0.
    return LessonPanel::countedText(tr("comments"), std::max(0, getCommentsCount()));
}

void TaskBaseScene::openWorkScene() {
    SceneManager::replacePushedScene(getTaskWorkScene());
}

// Playback

void TaskBaseScene::initPlayer(const std::string& url, const std::string& filePath, float startTime) {
    _videoUrl = url;
    _videoFilePath = filePath;
    _startTime = startTime;
    // Comes before the check of the URL, so a lesson without a video still gets its description
    // and rows.
    initDescription();
    if (url.empty()) {
        showNoVideo();
        controlPanel->removePlaybackControls();
        return becomeReady();
    }
    setPlayerMediaSource();
    videoPlayer->seekTo(startTime);
    schedule("player", kTickSeconds, [this](float) { playerScheduler(); });
}

void TaskBaseScene::setPlayerMediaSource() {
    // The file is looked for at each call, and onPlayerEvent calls this again after playback ends,
    // so a copy that has appeared or gone since then changes the source.
    files::exists(_videoFilePath) ? videoPlayer->setFileName(_videoFilePath) : videoPlayer->setURL(_videoUrl);
}

void TaskBaseScene::playerScheduler() {
    const float duration = videoPlayer->getDuration();
    // Until the player knows the duration, neither the buffer nor the slider can be judged.
    if (duration <= 0) return;
    if (!_isReady) return waitForBuffer(duration);
    const float now = videoPlayer->getCurrentPlaybackTime();
    controlPanel->setTime(now, duration);
    playTime(now);
}

// With a 100-second video, a start at 97 is dropped for 0, since 97 + 5 passes the end, while a
// start at 90 waits until more than 95 seconds are playable. A 4-second video can never buffer
// beyond 5, so having all of it buffered is enough.
void TaskBaseScene::waitForBuffer(float duration) {
    if (_startTime + kLeadSeconds >= duration) {
        _startTime = 0;
        videoPlayer->seekTo(0);
    }
    const float buffered = videoPlayer->getPlayableDuration();
    if (buffered <= _startTime + kLeadSeconds && buffered < duration) return;
    controlPanel->setTime(_startTime, duration);
    becomeReady();
}

void TaskBaseScene::becomeReady() {
    // Set before the hook, so player events raised while playerReady runs find the scene ready. It
    // also sends later ticks past waitForBuffer, which keeps the hook from running again.
    _isReady = true;
    playerReady();
    controlPanel->activate();
    setPanelContentVisible(true);
}

void TaskBaseScene::downloadErrorCallback() {
    removeLoader();
    controlPanel->offerOnlyBack();
}

void TaskBaseScene::playerPlay() {
    videoPlayer->play();
    showPlaying(true);
}

void TaskBaseScene::playerPause() {
    videoPlayer->pause();
    showPlaying(false);
}

void TaskBaseScene::showPlaying(bool playing) {
    isPlaying = playing;
    controlPanel->setPlaying(playing);
    if (_lessonPanel) _lessonPanel->setPlaying(playing);
}

void TaskBaseScene::togglePlayback() {
    isPlaying ? playerPause() : playerPlay();
}

// Playing and Paused are just remembered, because isPlaying follows commands and not events. An
// error leaves the back control alone on offer; other events set the source again, so that the
// video can be replayed, and end in a pause.
void TaskBaseScene::onPlayerEvent(VideoPlayer::Event event) {
    using enum VideoPlayer::Event;
    _lastPlayerEvent = event;
    if (event == Playing || event == Paused) return;
    event == Error ? downloadErrorCallback() : setPlayerMediaSource();
    // The seek has to follow the new source set above, as it would otherwise apply to the old one.
    if (event == Stopped) seekToResumeTime();
    if (_isReady) controlPanel->setControlsVisible(true);
    playerPause();
}

// Controls

void TaskBaseScene::onDownloadTap() {
    const auto act = guarded(this, [this] {
        downloadPressed();
        // downloadPressed may have changed downloadOffered, so the control is refreshed after it.
        controlPanel->setDownloadOffered(downloadOffered);
    });
    if (downloadOffered) return act();
    // Deleting a copy asks first; starting a download does not.
    confirmDownloadDeletion(act);
}

void TaskBaseScene::toggleFullscreen() {
    if (!landscapeSupport()) return;
    isLandscapeNow() ? DeviceOrientationHelper::setPortraitOrientation()
                     : DeviceOrientationHelper::setLandscapeOrientation();
}

void TaskBaseScene::back() {
    DeviceOrientationHelper::setLandscapeSupport(false);
    if (!isLandscapeNow()) return ZorvicEnglishBaseScene::back();
    DeviceOrientationHelper::setPortraitOrientation();
    // From landscape, the screen turns to portrait first and leaves half a second later, giving
    // the turn time to happen before the previous screen shows.
    scheduleOnce("back", kTurnSeconds, whileOnTop(this, [this] { ZorvicEnglishBaseScene::back(); }));
}

// Lifecycle

void TaskBaseScene::enableChangeOrientation() {
    // The request is remembered even if another screen is in front when the lesson loads; onEnter
    // then applies it on return.
    _orientationChangeEnabled = true;
    if (_isInFront) DeviceOrientationHelper::setLandscapeSupport(landscapeSupport());
}

void TaskBaseScene::updateOrientation() {
    ZorvicEnglishBaseScene::updateOrientation();
    // The menu is available in portrait alone, and a turn in either direction closes it.
    SceneManager::setBurgerMenuEnabled(!isLandscapeNow());
    SceneManager::forceCloseBurgerMenu();
    updatePlayerControlPanel();
}

void TaskBaseScene::onEnter() {
    ZorvicEnglishBaseScene::onEnter();
    _isInFront = true;
    SleepHelper::disableSleep();
    // A portrait-only screen says so at once. One that supports landscape changes nothing until
    // enableChangeOrientation has been called.
    if (!landscapeSupport() || _orientationChangeEnabled) {
        DeviceOrientationHelper::setLandscapeSupport(landscapeSupport());
    }
    // The number of comments may have changed while another screen was in front.
    if (_lessonPanel) _lessonPanel->setRowText(kCommentsRow, commentsRowText());
    playerPause();
}

void TaskBaseScene::onExitTransitionDidStart() {
    ZorvicEnglishBaseScene::onExitTransitionDidStart();
    // The hook comes again when the slide is over, and by then the device's settings belong to the next screen.
    if (!std::exchange(_isInFront, false)) return;
    pauseAndSaveTime();
    SleepHelper::enableSleep();
    DeviceOrientationHelper::setLandscapeSupport(false);
    DeviceOrientationHelper::setPortraitOrientation();
    SceneManager::setBurgerMenuEnabled(true);
}

void TaskBaseScene::applicationDidEnterBackground() {
    pauseAndSaveTime();
    // Kept apart from the saved place, for the return to this same screen. A player stopped in the
    // background takes it up in onPlayerEvent, one that merely paused in
    // applicationWillEnterForeground.
    if (_isReady) _resumeTime = videoPlayer->getCurrentPlaybackTime();
}

void TaskBaseScene::applicationWillEnterForeground() {
    if (_lastPlayerEvent == VideoPlayer::Event::Paused) seekToResumeTime();
}

void TaskBaseScene::pauseAndSaveTime() {
    playerPause();
    // A player that has not loaded says 0, which would wipe out the place saved last time.
    if (_isReady) saveVideoPlaybackTime(videoPlayer->getCurrentPlaybackTime());
}

void TaskBaseScene::seekToResumeTime() {
    // Emptied as it is read, so the two paths that call this cannot both seek to the same stored
    // time.
    if (const auto time = std::exchange(_resumeTime, std::nullopt)) videoPlayer->seekTo(*time);
}

}  // namespace zorvic
