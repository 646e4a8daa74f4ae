#pragma once

#include "engine/widgets/layout.h"
#include "features/feed/comments/comments_api_manager.h"

namespace zorvic {

class Label;
class Sprite;

// One comment in the list, named by its id. It sends votes and its deletion itself, and leaves answering and editing to
// its view. UI thread.
class CommentLayout : public Layout {
public:
    using Comment = CommentsAPIManager::Comment;
    using Callback = std::function<void(CommentLayout*)>;

    // `level` is 1 for a comment that answers nobody.
    static CommentLayout* create(const Comment& comment, float width, int level, const std::string& answeredUserName);

    // May change the cell's height.
    void updateText(const std::string& text);

    Comment comment_data;
    Callback answer_callback;
    // Once the service has confirmed it. The request holds a copy, which runs even if the cell is gone by then.
    std::function<void(int commentId)> delete_callback;
    Callback update_callback;
    int level = 1;
    std::string answered_user_name;

private:
    enum class Vote { Against, For };

    void initUI(float width);
    Node* createAvatar() const;
    Node* createAnswerTag(float width) const;
    Node* createByline(float width) const;
    Node* createText(float width) const;
    Node* createActions();
    Node* createVotes();
    Widget* createVoteButton(Vote vote, Sprite* icon);
    bool hasBadge() const;
    bool isOwn() const;

    void like(Vote vote);
    void offerNotifications() const;
    void updateLikesStatus();
    void deleteComment();

    Sprite* dislike_icon = nullptr;
    Sprite* likes_background = nullptr;
    Label* likes_label = nullptr;
    Sprite* like_icon = nullptr;
};

}  // namespace zorvic
