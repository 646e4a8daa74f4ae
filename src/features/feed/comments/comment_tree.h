#pragma once

#include <vector>

#include "features/feed/comments/comments_api_manager.h"

namespace zorvic {

// Every comment that a view has received or sent, each with its answers, in the order in which they are shown.
class CommentTree {
public:
    using Comment = CommentsAPIManager::Comment;

    // Returns those that are new: a comment sent while its page was on the way is here already.
    std::vector<Comment> appendPage(const std::vector<Comment>& page);
    // As the first comment, or as the first answer. False when there is no such parent.
    void addComment(const Comment& comment);
    bool addSubComment(int parentId, const Comment& answer);
    // Takes its answers along, and returns the ids of all that went.
    std::vector<int> removeComment(int id);

    // Null when there is none; good until the tree changes.
    Comment* getComment(int id);

private:
    std::vector<Comment> _comments;
};

}  // namespace zorvic
