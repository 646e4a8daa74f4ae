/*
 * Connects the feature to the registry: its screens by scene type, its link, its cards for the
 * feed and its comment counts. Registering loads no exercise. `readFeedCard` and `countComments`
 * do their work when they are called, with a feed entry or with a changed comment.
 */
#include "features/video_exercises/module.h"

#include "features/video_exercises/catalogue/virir_uvuruzs_list_scene.h"
#include "features/video_exercises/catalogue/viriruvuruz_preview.h"
#include "features/video_exercises/catalogue/viriruvuruz_search_scene.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "features/video_exercises/open_exercise.h"
#include "features/video_exercises/pages/virir_uvuruz_description_scene.h"
#include "features/video_exercises/pages/viriruvuruz_finish_scene.h"
#include "features/video_exercises/pages/viriruvuruz_phrases_list_scene.h"
#include "features/video_exercises/pages/viriruvuruz_words_list_scene.h"
#include "features/video_exercises/practice/virir_uvuruz_work_scene.h"
#include "features/video_exercises/watch/virir_uvuruz_show_scene.h"
#include "ui/navigation/registry.h"

namespace zorvic {
namespace {

Registry::FeedCard readFeedCard(const ZorvicStructs::NewContentPreviewInfo& entry) {
    const ViriruvuruzPreviewInfo preview = ZorvicStructs::ViriruvuruzStructs::parseViriruvuruzPreview(entry.data);
    // The function holds the parsed preview and the date, not `entry`, so it can still build a
    // card after the entry is gone, and can do so again for another width.
    return {preview.syncInfo.id, [preview, date = entry.pubDate](float width) {
                // `fromList` is a free function that touches no scene of its own, so it is passed
                // directly, without the guard that the search screen puts around its callback.
                return ViriruvuruzPreview::create(width, preview, OpenExercise::fromList, {}, false, date);
            }};
}

void countComments(const std::string& id, int phraseIndex, int change) {
    // `phraseIndex` may also be kWholeItem, for a comment on the exercise itself; the manager
    // tells the two apart. `change` is a difference, such as 1 for an added comment and -1 for a
    // deleted one.
    videoExercises().changeCommentCount(id, phraseIndex, change);
}

}  // namespace

void registerVideoExercises(Registry& registry) {
    registry.addScreen<VirirUvuruzsListScene>(SceneType::VideoCatalogue);
    registry.addScreen<ViriruvuruzSearchScene>(SceneType::VideoSearch);
    registry.addScreen<VirirUvuruzShowScene>(SceneType::VideoWatch);
    registry.addScreen<VirirUvuruzWorkScene>(SceneType::VideoWork);
    registry.addScreen<ViriruvuruzFinishScene>(SceneType::VideoFinish);
    registry.addScreen<VirirUvuruzDescriptionScene>(SceneType::VideoDescription);
    registry.addScreen<ViriruvuruzPhrasesListScene>(SceneType::VideoPhrases);
    registry.addScreen<ViriruvuruzWordsListScene>(SceneType::VideoWords);

    // `fromLink` takes an exercise's id and goes to the watch screen, not to the catalogue named
    // beside it.
    registry.addLink("vp", SceneType::VideoCatalogue, OpenExercise::fromLink);
    registry.feedCards.add(ZorvicStructs::NewContentType::Video, readFeedCard);
    registry.commentCounters.add(CommentType::Viriruvuruz, countComments);
}

}  // namespace zorvic
