/*
 * Loads one video exercise for a screen and starts its video. `initUI` copies the manager's
 * current preview, whose id keys the later requests, and `startDownload` asks for the exercise.
 * `showExercise` then stores it, lets the subclass build its content and gives the player its
 * source last. The manager's current preview and exercise are shared with other screens, so a late
 * answer is written there only while the current id is still this one, and `onEnter` puts this
 * scene's data back after another exercise has taken its place.
 */
#include "features/video_exercises/video_exercise_scene.h"

#include "core/analytics/analytics_helper.h"
#include "core/localization/tr.h"
#include "core/media/video_time_helper.h"
#include "features/video_exercises/data/saved_exercises.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "features/video_exercises/open_exercise.h"
#include "model/comment_type.h"
#include "ui/task/video_control_panel.h"

namespace zorvic {

void VideoExerciseScene::initUI() {
    AnalyticsHelper::sendExponeaEventActivation(AnalyticsHelper::ExponeaProductType::VideoExercises);
    // The preview and the download state come before the base class builds its interface, because
    // the getters for title, difficulty and like state read them.
    preview = videoExercises().currentPreview;
    readDownloadState();
    TaskBaseScene::initUI();
}

void VideoExerciseScene::startDownload() {
    showLoader();
    videoExercises().requestViriruvuruz(exerciseId(),
                                        guarded(this, [this](const ViriruvuruzInfo& loaded) { showExercise(loaded); }),
                                        guarded(this, [this] { downloadErrorCallback(); }));
}

void VideoExerciseScene::showExercise(const ViriruvuruzInfo& loaded) {
    // An answer that comes after the learner has left is dropped, so no player is started for a
    // screen that is gone.
    if (hasLeftStack()) return;
    exercise = loaded;
    // A link gives only the id.
    if (preview.title.empty() && loaded.preview.syncInfo.id == exerciseId()) {
        preview = loaded.preview;
        // The panel exists by now and knew only the bare preview, so its like mark is set again.
        controlPanel->setLiked(isLiked());
        if (isManagersCurrent()) videoExercises().currentPreview = preview;
    }
    // Another exercise may have become current during loading, and its data must not be
    // overwritten.
    if (isManagersCurrent()) videoExercises().currentExercise = loaded;
    hasTranslation = VirirUvuruzsAPIManager::isLocalizedTranslationExist(exercise);
    // `initContent` may read `hasTranslation`, and player callbacks may use the content, so this
    // order matters.
    initContent();
    initPlayer(exercise.videoUrl, SavedExercises::videoPath(exerciseId()), getStartSeekTo());
    enableChangeOrientation();
}

// A cached exercise arrives while the screen is being made, before it is on the stack.
bool VideoExerciseScene::hasLeftStack() const {
    return _hasEntered && std::ranges::count(SceneManager::getScreensAndSheets(), this) == 0;
}

bool VideoExerciseScene::isManagersCurrent() const {
    return videoExercises().currentPreview.syncInfo.id == exerciseId();
}

void VideoExerciseScene::onEnter() {
    _hasEntered = true;
    // The learner may be back from a similar exercise, and the screens opened from here must get this one.
    if (!isManagersCurrent()) {
        videoExercises().currentPreview = latestPreview();
        // Before loading has finished this stores an empty exercise; `showExercise` replaces it
        // later, since the id now matches.
        videoExercises().currentExercise = exercise;
    }
    TaskBaseScene::onEnter();
}

ViriruvuruzPreviewInfo VideoExerciseScene::latestPreview() const {
    // An empty id means that the manager has no such preview. Otherwise its copy is preferred, as
    // it may hold newer counts than the one taken in `initUI`.
    ViriruvuruzPreviewInfo loaded = videoExercises().getPreviewInfo(exerciseId());
    return loaded.syncInfo.id.empty() ? preview : loaded;
}

void VideoExerciseScene::saveVideoPlaybackTime(float seconds) {
    VideoTimeHelper::setStopTime(exerciseId(), seconds);
}

void VideoExerciseScene::downloadPressed() {
    // `downloadOffered` holds only for `kNotSaved`, so at every other progress value a press
    // removes the file.
    downloadOffered ? SavedExercises::download(exerciseId(), exercise.videoUrl) : SavedExercises::remove(exerciseId());
    readDownloadState();
}

void VideoExerciseScene::readDownloadState() {
    downloadOffered = SavedExercises::progress(exerciseId()) == SavedExercises::kNotSaved;
}

bool VideoExerciseScene::isLiked() const {
    return preview.syncInfo.isLiked == ZorvicStructs::SyncParameterState::Yes;
}

void VideoExerciseScene::likePressed() {
    const bool liked = !isLiked();
    // The local copy changes at once, because the next press is worked out from it: after Yes is
    // stored, a second press sends false.
    preview.syncInfo.isLiked = ZorvicStructs::toSyncState(liked);
    videoExercises().like(exerciseId(), liked);
}

std::string VideoExerciseScene::getTypeTitle() const {
    return tr("category");
}

std::string VideoExerciseScene::getTypeSubtitle() const {
    return categoryTitle(preview);
}

std::vector<LessonPanel::Row> VideoExerciseScene::getButtonsParams() {
    const auto openWords = [] { SceneManager::pushScene(SceneType::VideoWords); };
    const auto openPhrases = [] { OpenExercise::phraseList(); };
    const auto openDetails = [] { SceneManager::pushScene(SceneType::VideoDescription); };
    // The id is copied into the handler because Comments takes it as an argument; the other
    // screens get theirs from the manager.
    const auto openComments = [id = exerciseId()] {
        SceneManager::pushScene(SceneType::Comments, {id, kWholeItem, CommentType::Viriruvuruz});
    };
    return {{LessonPanel::countedText(tr("words_and_expressions"), exercise.recommendedWords.size()), openWords},
            {LessonPanel::countedText(tr("phrases"), exercise.phrases.size()), openPhrases},
            {tr("dezozave_more_info"), openDetails},
            {commentsRowText(), openComments}};
}

}  // namespace zorvic
