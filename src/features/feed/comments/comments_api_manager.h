#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/api/api_request.h"
#include "model/comment_type.h"

namespace zorvic {

// The client of the comments on any item or phrase. It keeps no state: each call sends one request and later runs
// exactly one of its callbacks. UI thread.
class CommentsAPIManager {
public:
    using CommentType = zorvic::CommentType;

    struct Comment {
        std::string user_name;
        int user_id = 0;
        // Plain text.
        std::string comment;
        // Votes for it less votes against it.
        int likes = 0;
        int comment_id = 0;
        int comment_parent = 0;
        bool is_liked = false;
        bool is_disliked = false;
        // Shown as it is when `comment_date` cannot be read.
        std::string pub_date;
        std::vector<Comment> sub_comments;
        // Its author may edit and delete it.
        bool is_show_btn_delete = false;
        bool is_expert = false;
        bool is_assistant = false;
        bool is_approved = false;
        std::string comment_date;
    };

    // As the last id, asks for the first page.
    static constexpr int kFirstPage = -1;

    struct Comments {
        int last_id = kFirstPage;
        int left_count_comments = 0;
        std::vector<Comment> comments;
    };

    // The service's error code, which may also be one that has no name here.
    enum class SendCommentError { NoReply = 0, Duplicate = 2, TooLong = 3, NotAllowed = 4 };

    using OnComments = std::function<void(const Comments&)>;

    static CommentsAPIManager* getInstance();

    void requestFullComments(CommentType type, const std::string& postId, int lastId, OnComments onComments,
                             OnError onError);
    // They all come at once.
    void requestPhraseComments(CommentType type, const std::string& postId, int phraseIndex, OnComments onComments,
                               OnError onError);
    void requestComments(CommentType type, const std::string& postId, int phraseIndex, int lastId,
                         OnComments onComments, OnError onError);

    // `commentParent` is the comment answered, or 0.
    void sendComment(CommentType type, const std::string& postId, int phraseIndex, const std::string& text,
                     int commentParent, std::function<void(const Comment&)> onSent,
                     std::function<void(SendCommentError)> onError);
    // Votes for or against, or withdraws the vote.
    void sendLike(int commentId, bool isLike, bool isCancel, std::function<void(int total)> onTotal, OnError onError);
    void deleteComment(int commentId, OnDone onDone, OnError onError);
    void updateComment(int commentId, const std::string& text, OnDone onDone, OnError onError);
    // Subscribes the learner to the answers to a comment.
    void requestLikedMessages(int commentId);

    static Comments parseComments(Json page);
    // Without its answers.
    static Comment parseComment(Json json);
    // Appends the comments of an array, each with its answers.
    static void parseComment(Json array, std::vector<Comment>& comments);
};

}  // namespace zorvic
