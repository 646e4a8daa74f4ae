#pragma once

#include "features/feed/comments/comment_tree.h"

namespace zorvic {

// The comments on one item or phrase, as far as they are known. A view shares it with its requests in flight, so that
// what the service confirms is counted, and counted once, even when the learner has left by then. UI thread.
struct Discussion {
    // Both tell the item's feature of the change. False when the comment is known already or its parent is gone.
    bool addSent(const CommentTree::Comment& comment, int parentId);
    // Returns the ids of the comment and its answers.
    std::vector<int> removeDeleted(int commentId);

    std::string postId;
    int phraseIndex = kWholeItem;
    CommentType type = CommentType::Viriruvuruz;
    CommentTree tree;
};

}  // namespace zorvic
