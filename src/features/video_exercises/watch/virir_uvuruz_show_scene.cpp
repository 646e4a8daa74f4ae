/*
 * Runs the watch screen: it turns playback events into subtitles and layer states. Once the
 * exercise has loaded, `initContent` creates the layer and lays it out; from then on `playTime`
 * finds the phrase for the current second and rebuilds the subtitles when the index changes.
 * Playing fades the layer in, and the info button pauses and fades it out again. An open word
 * popup pauses the video and lifts the subtitles, and closing it undoes both.
 */
#include "features/video_exercises/watch/virir_uvuruz_show_scene.h"

#include "account/plan/personal_plan_api_manager.h"
#include "core/media/video_time_helper.h"
#include "core/platform/device_orientation_helper.h"
#include "features/video_exercises/watch/subtitle_view.h"
#include "features/video_exercises/watch/virir_uvuruz_show_settings_popup.h"
#include "features/video_exercises/watch/watch_layer.h"
#include "ui/task/video_control_panel.h"
#include "ui/toolkit.h"

namespace zorvic {

using PhraseTiming::ChangePhraseType;

void VirirUvuruzShowScene::initContent() {
    // Without translations in the interface language the line starts switched off, and the
    // settings popup hides its switch.
    _settings.translation = hasTranslation;
    const WatchLayer::Handlers handlers{.info = [this] { returnToDescription(); },
                                        .playPause = [this] { togglePlayback(); },
                                        .start = [this] { openWorkScene(); },
                                        .changePhrase = [this](ChangePhraseType change) { changePhrase(change); }};
    _contentLayer = pin(this, WatchLayer::create(whitePanel->getWidth(), getProgress(), handlers), Anchor::BottomLeft);

    SubtitleView* subtitles = _contentLayer->getSubtitleView();
    // Set before `layOutContent`, whose first `show` hands these callbacks to the English line.
    subtitles->onWordPopupOpen = guarded(this, [this](ZorvicEnglishBaseBottomPopup* popup) { onWordPopupOpen(popup); });
    subtitles->onWordPopupClose = guarded(this, [this] { onWordPopupClose(); });
    layOutContent();
}

// A task of the study plan is watched from its beginning.
float VirirUvuruzShowScene::getStartSeekTo() {
    PersonalPlanAPIManager* plan = PersonalPlanAPIManager::getInstance();
    // The plan task is reported when the exercise loads, not when the video ends.
    plan->requestSendTaskFinished(exerciseId(), PlanTaskType::ViriruvuruzView);
    if (plan->isTaskExistInPersonalPlan(PlanTaskType::ViriruvuruzView, exerciseId())) return 0;
    return VideoTimeHelper::getStopTime(exerciseId());
}

void VirirUvuruzShowScene::updateOrientation() {
    VideoExerciseScene::updateOrientation();
    if (_settingsPopup) _settingsPopup->updateOrientation();
    if (_wordPopup) _wordPopup->updateOrientation();
    // The device can be turned before the exercise has loaded, when there is no layer yet.
    if (_contentLayer) layOutContent();
}

void VirirUvuruzShowScene::layOutContent() {
    const bool landscape = DeviceOrientationHelper::isLandscapeNow();
    _contentLayer->layOut(landscape ? getContentSize() : whitePanel->getContentSize(), landscape);
    // The new layout changes the subtitle width and colours, so the current phrase is built again.
    showSubtitles();
}

// Playback

void VirirUvuruzShowScene::playerReady() {
    removeLoader();
    // Brings the subtitles to the start position without waiting for playback.
    playTime(videoPlayer->getCurrentPlaybackTime());
}

void VirirUvuruzShowScene::playerPlay() {
    VideoExerciseScene::playerPlay();
    if (!_contentLayer) return;
    _contentLayer->setPlaying(true);
    _contentLayer->fade(true);
}

void VirirUvuruzShowScene::playerPause() {
    VideoExerciseScene::playerPause();
    if (_contentLayer) _contentLayer->setPlaying(false);
}

void VirirUvuruzShowScene::returnToDescription() {
    playerPause();
    _contentLayer->fade(false);
}

void VirirUvuruzShowScene::changePhrase(ChangePhraseType change) {
    // Before the first phrase or after the last there may be no target, and the video then stays
    // where it is.
    const auto target = PhraseTiming::seekTarget(exercise.phrases, videoPlayer->getCurrentPlaybackTime(), change);
    if (target) videoPlayer->seekTo(*target);
}

// Subtitles

void VirirUvuruzShowScene::playTime(float seconds) {
    const int index = PhraseTiming::getIndexByTime(exercise.phrases, seconds);
    // Rebuilding on every tick would throw the learner's scrolling back to the top. Indices -1, 0,
    // 0, 1 cause two rebuilds. Before loading there are no phrases, so the index stays `kNoPhrase`
    // and `showSubtitles`, which needs the layer, is not reached.
    if (std::exchange(_subtitleIndex, index) != index) showSubtitles();
    // The popup gets its height only when the word's card has loaded.
    if (_wordPopup) updateSubtitleScrollPosition();
}

void VirirUvuruzShowScene::showSubtitles() {
    _contentLayer->getSubtitleView()->show(exercise, _subtitleIndex,
                                           {.settings = _settings,
                                            .lineWidth = _contentLayer->getSubtitleWidth(),
                                            .isOverVideo = _contentLayer->isLandscape()});
    updateSubtitleScrollPosition();
}

void VirirUvuruzShowScene::updateSubtitleScrollPosition() {
    // The player's controls can appear or hide before the layer exists.
    if (!_contentLayer) return;
    const float controlsHeight = controlPanel->areControlsVisible() ? VideoControlPanel::controlSide() : 0;
    // The popup's height takes precedence over that of the controls. The layer ignores the lift in
    // portrait.
    _contentLayer->liftSubtitles(_wordPopup ? _wordPopup->getPopupSize().height : controlsHeight);
}

// Runs a second time, without a popup, when the learner goes on to the full word card.
void VirirUvuruzShowScene::onWordPopupOpen(ZorvicEnglishBaseBottomPopup* popup) {
    // The second run finds the video already paused by the first, so a plain assignment would
    // forget that it had been playing: true | false stays true.
    _playsAfterWordPopup |= isPlaying;
    playerPause();
    _wordPopup = popup;
    updateSubtitleScrollPosition();
}

void VirirUvuruzShowScene::onWordPopupClose() {
    // The flag is cleared even when another screen is on top; the video then stays paused instead
    // of playing underneath.
    if (std::exchange(_playsAfterWordPopup, false) && isOnTop()) playerPlay();
    _wordPopup = {};
    updateSubtitleScrollPosition();
}

void VirirUvuruzShowScene::settingsPressed() {
    const auto apply = guarded(this, [this](const WatchSettings& settings) {
        // Compared before `_settings` is replaced. Dragging the size slider reports many changes,
        // and those leave the player's speed alone.
        if (settings.playSpeed != _settings.playSpeed) videoPlayer->setSpeed(settings.playSpeed);
        _settings = settings;
        // The phrase is the same, so `playTime` would not rebuild it with the new look.
        showSubtitles();
    });
    _settingsPopup = VirirUvuruzShowSettingsPopup::create(_settings, !hasTranslation, apply);
    SceneManager::showPopup(_settingsPopup);
}

}  // namespace zorvic
