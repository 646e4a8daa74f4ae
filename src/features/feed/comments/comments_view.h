#pragma once

#include <memory>

#include "engine/widgets/layout.h"
#include "features/feed/comments/discussion.h"

namespace zorvic {

class CommentEditPanel;
class CommentLayout;
class DynamicLoadingScrollView;

// The comments on an item or on one of its phrases, loaded page by page, with the panel for writing more.
// UI thread.
class CommentsView : public Layout {
public:
    using Comment = CommentsAPIManager::Comment;

    // IN_LIST: the panel rides on a row of the list, which `insertEditBox` adds.
    enum EditBoxPositionType { BOTTOM, IN_LIST, NONE };

    static CommentsView* create(Size size, EditBoxPositionType positionType);
    // Starts loading. Call it once.
    void initCommentsParams(const std::string& postId, int phraseIndex, CommentType type);

    // Appends a row of the owner's; new comments come right after the last such row.
    void addToScroll(Node* node);
    void insertEditBox();
    // To the tree only; the list does not show it.
    void addComment(const Comment& comment) { _discussion->tree.addComment(comment); }

    void showLoader();
    void removeLoader();
    void closeKeyboard();
    void applicationDidEnterBackground() { closeKeyboard(); }

private:
    // What the send button does, and to which comment.
    struct Mode {
        enum Kind { Plain, Answer, Edit };
        Kind kind = Plain;
        int commentId = 0;
    };

    void initUI(Size size, EditBoxPositionType positionType);
    void startDownload();
    void showContent(const CommentsAPIManager::Comments& page);
    void showComments(const std::vector<Comment>& comments, int level, const std::string& answeredName);
    CommentLayout* createCell(const Comment& comment, int level, const std::string& answeredName);
    CommentLayout* findCell(int commentId) const;
    void removeRow(const std::string& name);
    Size noticeSize() const;
    void createNoCommentsLbl();
    void showDisconnect();
    void removeComments(const std::vector<int>& ids);

    void initEditBox();
    void makeRoomForPanel(float growth);
    void updateEditBoxPosition();
    void sendChildComment(CommentLayout* cell);
    void updateComment(CommentLayout* cell);
    void leaveMode();
    void sendComment();
    void sendEdit(int commentId, const std::string& text);
    void sendNew(int parentId, const std::string& text);
    void showSent(const Comment& comment, int parentId);
    void finishWriting();

    EditBoxPositionType _positionType = NONE;
    DynamicLoadingScrollView* _list = nullptr;
    CommentEditPanel* _panel = nullptr;
    // IN_LIST: the row that keeps the panel's place.
    Node* _placeholder = nullptr;
    Weak<Node> _insertionAnchor;
    Node* _loader = nullptr;

    const std::shared_ptr<Discussion> _discussion = std::make_shared<Discussion>();
    int _lastId = CommentsAPIManager::kFirstPage;
    // Queued cells included.
    int _shownCount = 0;
    Mode _mode;
    bool _isSending = false;
};

}  // namespace zorvic
