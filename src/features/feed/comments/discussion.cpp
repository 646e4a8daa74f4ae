#include "features/feed/comments/discussion.h"

#include "ui/navigation/registry.h"
#include "ui/navigation/scene_manager.h"
#include "ui/navigation/zorvic_english_base_scene.h"
#include "ui/widgets/cards/preview.h"

namespace zorvic {
namespace {

void refreshCards(Node* node) {
    if (auto* card = dynamic_cast<Preview*>(node)) return card->updateVisual();
    for (const Ref<Node>& child : node->getChildren()) refreshCards(child);
}

void commentsAdded(const Discussion& discussion, int change) {
    const auto* counter = registry().commentCounters.find(discussion.type);
    if (!counter || change == 0) return;
    (*counter)(discussion.postId, discussion.phraseIndex, change);
    // A card reads its count as it comes back on screen, which may have been before the reply.
    if (Node* screen = SceneManager::getCurrLayer()) refreshCards(screen);
}

}  // namespace

bool Discussion::addSent(const CommentTree::Comment& comment, int parentId) {
    // A page that was on its way may have brought it.
    const bool isNew = !tree.getComment(comment.comment_id);
    if (isNew && parentId == 0) tree.addComment(comment);
    if (isNew && parentId != 0 && !tree.addSubComment(parentId, comment)) return false;
    commentsAdded(*this, 1);
    return isNew;
}

std::vector<int> Discussion::removeDeleted(int commentId) {
    std::vector<int> ids = tree.removeComment(commentId);
    commentsAdded(*this, -static_cast<int>(ids.size()));
    return ids;
}

}  // namespace zorvic
