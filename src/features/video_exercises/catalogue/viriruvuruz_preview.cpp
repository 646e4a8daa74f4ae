/*
 * Builds the card of one video exercise and carries out its actions. init copies the record,
 * describes it to the base card and binds the callbacks to this object's methods. Likes, comments
 * and requests go through the shared exercise manager, while SavedExercises holds the downloads
 * and their progress. updateVisual replaces the copy with the manager's latest record and shows
 * its state.
 */
#include "features/video_exercises/catalogue/viriruvuruz_preview.h"

#include "core/config/time_manager.h"
#include "core/localization/tr.h"
#include "features/video_exercises/data/saved_exercises.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "model/comment_type.h"
#include "ui/navigation/scene_manager.h"

namespace zorvic {

ViriruvuruzPreview* ViriruvuruzPreview::create(float width, const ViriruvuruzPreviewInfo& record, OnOpen onOpen,
                                               OnDelete onDelete, bool removeWhenNotDownloaded,
                                               const std::string& publishDate) {
    return createInitialized<ViriruvuruzPreview>(width, record, std::move(onOpen), std::move(onDelete),
                                                 removeWhenNotDownloaded, publishDate);
}

bool ViriruvuruzPreview::init(float width, const ViriruvuruzPreviewInfo& record, OnOpen onOpen, OnDelete onDelete,
                              bool removeWhenNotDownloaded, const std::string& publishDate) {
    // describeRecord, called below, reads the record and the date, so both are stored before it.
    _record = record;
    _publishDate = publishDate;
    _onOpen = std::move(onOpen);
    _onDelete = std::move(onDelete);

    Params params = describeRecord();
    params.remove_if_not_downloaded = removeWhenNotDownloaded;
    // The creator's callback gets a temporary copy, so its argument stays the same even if
    // updateVisual replaces _record meanwhile.
    params.open_callback = [this] { callIfSet(_onOpen, ViriruvuruzPreviewInfo(_record)); };
    params.like_callback = [this](bool liked) { like(liked); };
    params.comment_callback = [this] { openComments(); };
    params.download_callback = [this] { download(); };
    params.delete_callback = [this](Node*) { deleteDownload(); };
    if (!Preview::init(width, params)) return false;

    setName(id());
    setSwallowTouches(false);
    return true;
}

Preview::Params ViriruvuruzPreview::describeRecord() const {
    Params params{.difficulty = static_cast<int>(_record.difficulty),
                  .accents = _record.accents,
                  .image_url = _record.img,
                  .image_path = getPreviewImagePath(),
                  .title = _record.title,
                  .type_about = categoryTitle(_record),
                  .phrases_count = _record.phrasesCount,
                  .download_progress = getDownloadProgress(),
                  .show_preview_type = !_publishDate.empty()};
    params.setState(_record.syncInfo);
    return params;
}

void ViriruvuruzPreview::updateVisual() {
    const ViriruvuruzPreviewInfo* latest = videoExercises().findLatest(id());
    // With no record in the manager, the card keeps its copy and its look.
    if (!latest) return;
    _record = *latest;
    showState(_record.syncInfo);
}

void ViriruvuruzPreview::setupSave() {
    if (!TimeManager::getInstance()->isReviewVersion) Preview::setupSave();
}

int ViriruvuruzPreview::getDownloadProgress() const {
    return SavedExercises::progress(id());
}

bool ViriruvuruzPreview::isPreviewImageCached() const {
    return CacheManager::isDataExist(DataType::VideoImage, id());
}

std::string ViriruvuruzPreview::getPreviewImagePath() const {
    return CacheManager::getDataPath(DataType::VideoImage, id());
}

std::string ViriruvuruzPreview::getPreviewTypeName() const {
    return tr("viriruvuruz_caps");
}

void ViriruvuruzPreview::like(bool liked) {
    videoExercises().like(id(), liked);
    // The card's own copy is changed as well, because openComments hands that copy to the manager
    // and would otherwise bring the old like state along.
    _record.syncInfo.isLiked = ZorvicStructs::toSyncState(liked);
}

void ViriruvuruzPreview::openComments() {
    // The manager gets the record first, so that a change in the comment count has something to
    // apply to.
    videoExercises().adopt(_record);
    SceneManager::pushScene(SceneType::Comments, {id(), kWholeItem, CommentType::Viriruvuruz});
}

// The record has no video address, so the full exercise is requested first and the download starts
// from the reply. The card shows the preparing state meanwhile, and finish serves as the callback
// for success and failure alike, so that state ends either way.
void ViriruvuruzPreview::download() {
    setPreparingDownload(true);
    const auto finish = guarded(this, [this] { finishPreparingDownload(); });
    // The download starts even if the card has gone by then.
    const auto onExercise = [id = id(), finish](const ViriruvuruzInfo& exercise) {
        // The download starts before finish, because finishPreparingDownload reads the progress
        // from SavedExercises and would otherwise read the state from before the start.
        SavedExercises::download(id, exercise.videoUrl);
        finish();
    };
    videoExercises().requestViriruvuruz(id(), onExercise, finish);
}

void ViriruvuruzPreview::finishPreparingDownload() {
    setPreparingDownload(false);
    setDownloadProgress(getDownloadProgress());
}

void ViriruvuruzPreview::deleteDownload() {
    setDownloadProgress(kNotDownloaded);
    SavedExercises::remove(id());
    // This comes last, because the creator may remove the card here, as the saved catalogue does,
    // and no member is used afterwards.
    callIfSet(_onDelete, this);
}

}  // namespace zorvic
