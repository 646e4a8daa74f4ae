/*
 * Connects the feed, the mailing lessons and the comments to the rest of the app through the
 * Registry. Screens are registered by scene type, and mailing lessons also supply a card reader
 * for the feed and a counter for their comments.
 */
#include "features/feed/module.h"

#include "features/feed/comments/comments_scene.h"
#include "features/feed/mailings/mailing_preview.h"
#include "features/feed/mailings/vitamins_info_scene.h"
#include "features/feed/mailings/vitamins_list_scene.h"
#include "features/feed/new_content/new_content_scene.h"
#include "ui/navigation/registry.h"

namespace zorvic {
namespace {

Registry::FeedCard readMailingCard(const ZorvicStructs::NewContentPreviewInfo& entry) {
    // The function returned below holds its own copies of the lesson and the date, so it does not
    // depend on the entry when the card is built.
    const MailingData lesson = ZorvicStructs::MailingStructs::parseMailing(entry.data);
    return {lesson.syncInfo.id,
            [lesson, date = entry.pubDate](float width) { return MailingPreview::create(width, lesson, date); }};
}

void countMailingComments(const std::string& id, int phraseIndex, int change) {
    // The card shows the count for the whole lesson, so a comment on a single phrase leaves it
    // unchanged.
    if (phraseIndex == kWholeItem) VitaminsAPIManager::getInstance()->changePreviewCommentCount(id, change);
}

}  // namespace

void registerFeed(Registry& registry) {
    registry.addScreen<NewContentScene>(SceneType::Feed);
    registry.addScreen<VitaminsListScene>(SceneType::Mailings);
    registry.addScreen<VitaminsInfoScene>(SceneType::MailingsAbout);
    registry.addScreen<CommentsScene>(SceneType::Comments);

    registry.addLink("mailings", SceneType::Mailings);
    registry.feedCards.add(ZorvicStructs::NewContentType::Mailing, readMailingCard);
    registry.commentCounters.add(CommentType::Mailing, countMailingComments);
}

}  // namespace zorvic
