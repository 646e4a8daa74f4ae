/*
 * Turns each call into one request to the comment service and sorts the JSON reply into a success
 * or an error callback. Both ways of reading comments meet in requestComments, while deleting and
 * editing share fetchConfirmation, as they need only a yes or no. Sending and voting check their
 * replies themselves because they hand a value back. The parsing functions build the nested
 * comments that callers receive.
 */
#include "features/feed/comments/comments_api_manager.h"

#include "base/log.h"
#include "base/text/html.h"

namespace zorvic {
namespace {

// Podcast comments are read as "qv" like the rest; only Translate has a kind of its own here.
const char* kindForReading(CommentType type) {
    return type == CommentType::Translate ? "writing" : "qv";
}

// Podcast differs from reading here: its comments are sent as "podcast" but fetched as "qv". Using
// one function for both directions would change what one of the requests asks for.
const char* kindForWriting(CommentType type) {
    return type == CommentType::Podcast ? "podcast" : kindForReading(type);
}

// A reply whose "success" is not true ends in onError, just as a failed request does, so the
// caller cannot tell a refusal from a lost connection.
void fetchConfirmation(const ApiRequest& request, OnDone onDone, OnError onError) {
    fetchJson(
        request, [onDone, onError](Json reply) { callIfSet(reply["success"].asBool() ? onDone : onError); }, onError);
}

}  // namespace

CommentsAPIManager* CommentsAPIManager::getInstance() {
    static CommentsAPIManager instance;
    return &instance;
}

void CommentsAPIManager::requestFullComments(CommentType type, const std::string& postId, int lastId,
                                             OnComments onComments, OnError onError) {
    requestComments(type, postId, kWholeItem, lastId, std::move(onComments), std::move(onError));
}

void CommentsAPIManager::requestPhraseComments(CommentType type, const std::string& postId, int phraseIndex,
                                               OnComments onComments, OnError onError) {
    requestComments(type, postId, phraseIndex, kFirstPage, std::move(onComments), std::move(onError));
}

void CommentsAPIManager::requestComments(CommentType type, const std::string& postId, int phraseIndex, int lastId,
                                         OnComments onComments, OnError onError) {
    const auto onReply = [onComments, onError](Json reply) {
        // A reply without a "response" object is an error and not an empty page. A caller that
        // took it for an empty page would conclude that there is nothing more to load.
        if (!reply["response"].isObject()) return callIfSet(onError);
        callIfSet(onComments, parseComments(reply["response"]));
    };
    fetchJson(ApiRequest("/api2/comments/get_comments")
                  .param("post_id", postId)
                  .param("phrase_index", phraseIndex)
                  .param("last_id", lastId)
                  .param("qv_type", kindForReading(type)),
              onReply, onError);
}

void CommentsAPIManager::sendComment(CommentType type, const std::string& postId, int phraseIndex,
                                     const std::string& text, int commentParent,
                                     std::function<void(const Comment&)> onSent,
                                     std::function<void(SendCommentError)> onError) {
    const auto onReply = [onSent, onError](Json reply) {
        logMessage("%s", reply.toString().c_str());
        const Json success = reply["success"];
        const Json response = reply["response"];
        if (success.asBool() && response["comment"].isObject()) {
            return callIfSet(onSent, parseComment(response["comment"]));
        }
        // Only an explicit false counts as a refusal, and its code is passed on by number: 3
        // becomes TooLong, and a code without a name keeps its value, so receivers need a default
        // case. A reply with no boolean "success", or with true but no comment, gives 0, which is
        // NoReply.
        const bool isRefusal = success.isBool() && !success.asBool();
        callIfSet(onError, static_cast<SendCommentError>(isRefusal ? response["error_code"].asInt() : 0));
    };
    // The failure callback of fetchJson takes no argument, so a lambda supplies NoReply. A request
    // that fails and a reply that makes no sense thus look the same to the caller.
    fetchJson(ApiRequest("/api2/comments/add_comment")
                  .param("post_id", postId)
                  .param("phrase_index", phraseIndex)
                  .param("comment_parent", commentParent)
                  .param("qv_type", kindForWriting(type))
                  .field("comment_content", text),
              onReply, [onError] { callIfSet(onError, SendCommentError::NoReply); });
}

void CommentsAPIManager::sendLike(int commentId, bool isLike, bool isCancel, std::function<void(int)> onTotal,
                                  OnError onError) {
    const auto onReply = [onTotal, onError](Json reply) {
        const Json total = reply["response"]["total_count"];
        // Success alone is not enough: without an integer total there is nothing to show, so the
        // vote is reported as failed.
        if (!reply["success"].asBool() || !total.isInt()) return callIfSet(onError);
        callIfSet(onTotal, total.asInt());
    };
    fetchJson(ApiRequest("/api2/comments/do_like")
                  .param("comment_id", commentId)
                  .param("is_like", isLike)
                  .param("is_cancel", isCancel),
              onReply, onError);
}

void CommentsAPIManager::deleteComment(int commentId, OnDone onDone, OnError onError) {
    fetchConfirmation(ApiRequest("/api2/comments/do_delete_comment").param("comment_id", commentId), std::move(onDone),
                      std::move(onError));
}

void CommentsAPIManager::updateComment(int commentId, const std::string& text, OnDone onDone, OnError onError) {
    fetchConfirmation(
        ApiRequest("/api2/comments/do_update_my_comment").param("comment_id", commentId).field("text_for_update", text),
        std::move(onDone), std::move(onError));
}

void CommentsAPIManager::requestLikedMessages(int commentId) {
    // No callback is passed, so the caller does not learn whether the subscription worked.
    fetch(ApiRequest("/api2/comments/do_mark_send_emails").param("comment_id", commentId));
}

CommentsAPIManager::Comments CommentsAPIManager::parseComments(Json page) {
    Comments result;
    page.read("last_id", result.last_id);
    page.read("left_count_comments", result.left_count_comments);
    // Picks the overload that takes an array, which appends to the list and descends into the
    // answers.
    parseComment(page["comments"], result.comments);
    return result;
}

CommentsAPIManager::Comment CommentsAPIManager::parseComment(Json json) {
    using namespace ZorvicStringUtils;
    Comment result;
    json.read("user_name", result.user_name);
    json.read("user_id", result.user_id);
    // Tags go first, so the tag stripper never sees the characters that the entity step produces.
    // In the other order, the result of that step could be cut out as markup.
    result.comment = escapeHtmlEntities(getStringWithoutTags(json["comment"].asString()));
    json.read("likes", result.likes);
    json.read("comment_id", result.comment_id);
    json.read("comment_parent", result.comment_parent);
    json.read("is_liked", result.is_liked);
    json.read("is_disliked", result.is_disliked);
    json.read("pub_date", result.pub_date);
    // These four flags are read as numbers, where anything but 0 means true, unlike is_liked and
    // is_disliked, which are read straight into a bool.
    result.is_show_btn_delete = json["is_show_btn_delete"].asInt() != 0;
    result.is_expert = json["is_expert"].asInt() != 0;
    result.is_assistant = json["is_assistant"].asInt() != 0;
    result.is_approved = json["is_approved"].asInt() != 0;
    json.read("comment_date", result.comment_date);
    return result;
}

void CommentsAPIManager::parseComment(Json array, std::vector<Comment>& comments) {
    for (const Json element : array.elements()) {
        // The reference stays good during the recursion, because that grows only the comment's own
        // sub_comments. The next emplace_back on this vector may move its elements, so the
        // reference must not be kept beyond one pass.
        Comment& comment = comments.emplace_back(parseComment(element));
        parseComment(element["sub_comment"], comment.sub_comments);
    }
}

}  // namespace zorvic
