/*
 * Stores comments as vectors nested in vectors and finds one by walking the tree depth first.
 * Lookup, answering and removal all go through findSiblings, which gives the list holding an id,
 * because erasing needs that list and not just the comment. The first match wins, so ids are
 * expected to be unique.
 */
#include "features/feed/comments/comment_tree.h"

#include <algorithm>

namespace zorvic {
namespace {

using Comment = CommentTree::Comment;

// The list, at any depth, that has that comment in it.
std::vector<Comment>* findSiblings(std::vector<Comment>& comments, int id) {
    for (Comment& comment : comments) {
        if (comment.comment_id == id) return &comments;
        if (auto* siblings = findSiblings(comment.sub_comments, id)) return siblings;
    }
    return nullptr;
}

void getAllSubCommentIDs(const Comment& comment, std::vector<int>& ids) {
    for (const Comment& answer : comment.sub_comments) {
        getAllSubCommentIDs(answer, ids);
        ids.push_back(answer.comment_id);
    }
}

}  // namespace

std::vector<Comment> CommentTree::appendPage(const std::vector<Comment>& page) {
    std::vector<Comment> fresh = page;
    // Only the page's top-level ids are tested, but against every depth of the tree. The answers
    // inside a comment that stays come in unchecked.
    std::erase_if(fresh, [this](const Comment& comment) { return getComment(comment.comment_id); });
    _comments.insert(_comments.end(), fresh.begin(), fresh.end());
    return fresh;
}

void CommentTree::addComment(const Comment& comment) {
    _comments.insert(_comments.begin(), comment);
}

bool CommentTree::addSubComment(int parentId, const Comment& answer) {
    Comment* parent = getComment(parentId);
    if (parent) parent->sub_comments.insert(parent->sub_comments.begin(), answer);
    return parent != nullptr;
}

std::vector<int> CommentTree::removeComment(int id) {
    std::vector<Comment>* siblings = findSiblings(_comments, id);
    if (!siblings) return {};
    const auto comment = std::ranges::find(*siblings, id, &Comment::comment_id);
    std::vector<int> ids{id};
    // Collected before the erase, which destroys the answers too. If 5 and 6 answer 4, and 7
    // answers 5, removing 4 returns {4, 7, 5, 6}.
    getAllSubCommentIDs(*comment, ids);
    siblings->erase(comment);
    return ids;
}

Comment* CommentTree::getComment(int id) {
    std::vector<Comment>* siblings = findSiblings(_comments, id);
    return siblings ? &*std::ranges::find(*siblings, id, &Comment::comment_id) : nullptr;
}

}  // namespace zorvic
