/*
 * Shows a discussion as rows of a scrolling list and runs the panel in which comments are written.
 * Pages pass from the API client through the shared Discussion, whose tree drops comments it
 * already has, and the rest become rows named by comment id. Answers, edits and deletions find
 * their rows by that name. A cell's callback sets _mode, which decides what the send button does
 * until the work is finished, cancelled or a comment is removed. Handlers with work to do beyond
 * the view hold it weakly, as a reply may come after it is gone.
 */
#include "features/feed/comments/comments_view.h"

#include "engine/platform/device.h"
#include "features/feed/comments/comment_edit_panel.h"
#include "features/feed/comments/comment_layout.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"
#include "ui/widgets/basic/zorvic_english_loader.h"
#include "ui/widgets/factory/status_blocks.h"

namespace zorvic {
namespace {

constexpr const char* kNoCommentsRow = "no_comments_lbl";
constexpr const char* kDisconnectRow = "disconnect_node";
constexpr float kNoCommentsTextShare = 0.9f;
constexpr float kAnswerKeyboardDelay = 0.1f;

using SendCommentError = CommentsAPIManager::SendCommentError;

std::string textOf(SendCommentError error) {
    switch (error) {
        case SendCommentError::Duplicate:
            return tr("comment_alert1");
        case SendCommentError::TooLong:
            return tr("comment_alert2");
        case SendCommentError::NotAllowed:
            return tr("comment_alert4");
        // Takes NoReply as well as any code from the service that has no name in the enum.
        default:
            return tr("comment_alert3");
    }
}

void sendCommentError(SendCommentError error) {
    Device::showMessageBox(textOf(error), "");
}

}  // namespace

CommentsView* CommentsView::create(Size size, EditBoxPositionType positionType) {
    auto* view = createInitialized<CommentsView>();
    view->initUI(size, positionType);
    return view;
}

void CommentsView::initUI(Size size, EditBoxPositionType positionType) {
    _positionType = positionType;
    setContentSize(size);
    setClippingEnabled(true);

    _list = named("comment_list", DynamicLoadingScrollView::create());
    _list->setContentSize(size);
    _list->setBounceEnabled(true);
    _list->setBackgroundColor(Color::White);
    _list->need_scroll_callback = [this](DynamicLoadingScrollView*) { startDownload(); };
    pin(this, _list, Anchor::TopLeft);

    // With IN_LIST the panel waits for insertEditBox, and with NONE it is never made, so code
    // reached from a cell must check _panel for null.
    if (positionType == BOTTOM) initEditBox();
}

void CommentsView::initCommentsParams(const std::string& postId, int phraseIndex, CommentType type) {
    // Filled in before startDownload, which reads all three to choose and build the request.
    _discussion->postId = postId;
    _discussion->phraseIndex = phraseIndex;
    _discussion->type = type;
    showLoader();
    startDownload();
}

void CommentsView::addToScroll(Node* node) {
    _list->addChildWithAutoPosition(node);
    _insertionAnchor = node;
}

void CommentsView::showLoader() {
    removeLoader();
    _loader = ZorvicEnglishLoader::create();
    _loader->setPosition(getContentSize().center());
    addChild(_loader, 1);
}

void CommentsView::removeLoader() {
    // The pointer is cleared in the same step, so it cannot dangle. Later pages come through here
    // too, with _loader already null.
    removeChild(std::exchange(_loader, nullptr));
}

void CommentsView::closeKeyboard() {
    if (_panel) _panel->closeKeyboard();
}

void CommentsView::startDownload() {
    const auto onPage = guarded(this, [this](const CommentsAPIManager::Comments& page) {
        removeLoader();
        showContent(page);
    });
    const auto onError = guarded(this, [this] {
        removeLoader();
        showDisconnect();
    });
    CommentsAPIManager* client = CommentsAPIManager::getInstance();
    // Only the comments on a whole item are paged; the request for a phrase takes no last id.
    if (_discussion->phraseIndex == kWholeItem) {
        client->requestFullComments(_discussion->type, _discussion->postId, _lastId, onPage, onError);
    } else {
        client->requestPhraseComments(_discussion->type, _discussion->postId, _discussion->phraseIndex, onPage,
                                      onError);
    }
}

void CommentsView::showContent(const CommentsAPIManager::Comments& page) {
    removeRow(kNoCommentsRow);
    // Pulling the list is a retry too.
    removeRow(kDisconnectRow);
    _list->finishDownloading();
    // Stops further loading after an empty page, or after the first reply for a phrase, since that
    // one holds everything.
    if (page.comments.empty() || _discussion->phraseIndex != kWholeItem) _list->_load_disabled = true;
    // An empty page leaves the position alone. After a page whose last_id is 40, the next request
    // asks with 40.
    if (!page.comments.empty()) _lastId = page.last_id;
    // Only what the tree did not have yet gets rows, so a comment that was sent while the page was
    // loading is not shown twice.
    showComments(_discussion->tree.appendPage(page.comments), 1, "");
    if (_shownCount == 0) createNoCommentsLbl();
}

void CommentsView::showComments(const std::vector<Comment>& comments, int level, const std::string& answeredName) {
    for (const Comment& comment : comments) {
        // Skips the whole branch: the answers to a comment without text get no rows either, though
        // they stay in the tree.
        if (comment.comment.empty()) continue;
        // Copies the comment and the name, because the list calls this later, when the page they
        // refer to may be gone. A capture by reference would dangle.
        const auto create = [=, this] { return createCell(comment, level, answeredName); };
        _list->addChildWithAutoPositionWithDelay({create, std::to_string(comment.comment_id)});
        // Counted when queued, not when built, so that showContent can tell right after the loop
        // whether the list is empty. The recursion below queues answers directly behind their
        // comment.
        ++_shownCount;
        showComments(comment.sub_comments, level + 1, comment.user_name);
    }
}

CommentLayout* CommentsView::createCell(const Comment& comment, int level, const std::string& answeredName) {
    CommentLayout* cell = CommentLayout::create(comment, getWidth(), level, answeredName);
    cell->answer_callback = guarded(this, [this](CommentLayout* answered) { sendChildComment(answered); });
    // Owns a share of the discussion, so the tree and the comment count are updated even when the
    // view has gone. The tree goes first, since it supplies the ids of the answers whose rows must
    // go as well.
    cell->delete_callback = [view = Weak(this), discussion = _discussion](int commentId) {
        const std::vector<int> ids = discussion->removeDeleted(commentId);
        if (view) view->removeComments(ids);
    };
    cell->update_callback = guarded(this, [this](CommentLayout* edited) { updateComment(edited); });
    return cell;
}

CommentLayout* CommentsView::findCell(int commentId) const {
    // Null when the list has no such row or when the row is not a comment cell, so callers must
    // check.
    return dynamic_cast<CommentLayout*>(_list->getAutopositionChildWithName(std::to_string(commentId)));
}

void CommentsView::removeRow(const std::string& name) {
    _list->removeChildWithAutoPosition(_list->getAutopositionChildWithName(name));
}

Size CommentsView::noticeSize() const {
    // A notice fills the list when it would be the only row; below other rows it gets a fixed
    // height.
    return {_list->getWidth(), _list->getAutopositionChildren().empty() ? _list->getHeight() : dp(350)};
}

void CommentsView::createNoCommentsLbl() {
    removeRow(kNoCommentsRow);
    Layout* notice = named(kNoCommentsRow, Layout::create(noticeSize()));
    pin(notice, wrapped(regularLabel(tr("comment_no"), plainDp(45), QVColor::getSlate()),
                        kNoCommentsTextShare * notice->getWidth(), TextAlign::Center));
    _list->addChildWithAutoPosition(notice);
}

void CommentsView::showDisconnect() {
    // Once comments are shown, a failed page adds no notice. The download is still marked as
    // finished below, as it is after a success.
    if (_shownCount == 0) {
        removeRow(kDisconnectRow);
        const auto retry = [this] {
            removeRow(kDisconnectRow);
            startDownload();
        };
        const Color color = QVColor::getSlate();
        _list->addChildWithAutoPosition(
            named(kDisconnectRow,
                  CustomWidgets::createNoConnectionLayout(noticeSize(), retry, tr("no_connection_title"),
                                                          tr("no_connection_subtitle"), color, color, color, false)));
    }
    _list->finishDownloading();
}

void CommentsView::removeComments(const std::vector<int>& ids) {
    std::vector<std::string> names;
    for (const int id : ids) names.push_back(std::to_string(id));
    // An answer without a text is counted by the service, but has no row.
    _shownCount -= std::ranges::count_if(
        names, [this](const std::string& name) { return _list->isChildWithNameExistOrInStack(name); });
    // Comes after the count above, which asks the list for these same names. With 3 comments shown
    // and ids {4, 7}, where 7 has no row, the count drops to 2.
    _list->removeChildrenWithAutoPosition(names);
    if (_shownCount == 0) createNoCommentsLbl();
    // The comment being answered or edited may be among those removed. The mode is dropped without
    // checking which one it was.
    leaveMode();
}

void CommentsView::insertEditBox() {
    if (_positionType == IN_LIST && !_panel) initEditBox();
}

void CommentsView::initEditBox() {
    // The panel is a child of the view even with IN_LIST. There an empty row of the same size
    // holds its place in the list, and the panel is moved over that row every frame.
    _panel = pin(this, CommentEditPanel::create(getWidth(), _positionType == BOTTOM), Anchor::BottomLeft);
    _panel->send_callback = [this] { sendComment(); };
    _panel->cancel_callback = [this] { leaveMode(); };
    _panel->resize_callback = [this](float growth) { makeRoomForPanel(growth); };
    if (_positionType == IN_LIST) {
        _placeholder = Layout::create(_panel->getContentSize());
        addToScroll(_placeholder);
        scheduleEveryFrame("follow list", [this](float) { updateEditBoxPosition(); });
    }
    makeRoomForPanel(0);
}

void CommentsView::makeRoomForPanel(float growth) {
    // In the list, the row grows with the panel. At the bottom, the list itself shrinks: a view
    // 800 high with a panel of 100 leaves it 700.
    if (_placeholder) {
        _placeholder->setContentSize({getWidth(), _panel->getHeightWithStrip()});
    } else {
        _list->setContentSize({getWidth(), getHeight() - _panel->getHeight()});
    }
    _list->repositionChildren();
    // The line being typed stays where it is, as far as the list can scroll.
    if (_placeholder && growth != 0) _list->scrollTo(_list->getInnerContainerPosition() + Vec2{0, growth}, 0, false);
}

void CommentsView::updateEditBoxPosition() {
    // The row moves inside the scrolled container, so its origin goes through world space into the
    // view's own coordinates.
    const float rowY = convertToNodeSpace(_placeholder->convertToWorldSpace({})).y;
    // Keeps the panel's top within the view: at a view height of 800 and a panel of 120, it sits
    // no higher than 680, however far up the row has scrolled.
    _panel->setPositionY(std::min(rowY, getHeight() - _panel->getHeightWithStrip()));
    // The row has gone past the lower edge, so the panel is at least partly out of sight and
    // typing ends.
    if (_panel->getPositionY() < 0) closeKeyboard();
}

void CommentsView::sendChildComment(CommentLayout* cell) {
    if (!_panel) return;
    _mode = {Mode::Answer, cell->comment_data.comment_id};
    _panel->createCommentAdditionInfo(tr("comment_answer_to_user") + " " + cell->comment_data.user_name + ":");
    runAction(act::after(kAnswerKeyboardDelay, [this] { _panel->openKeyboard(); }));
}

void CommentsView::updateComment(CommentLayout* cell) {
    if (!_panel) return;
    _mode = {Mode::Edit, cell->comment_data.comment_id};
    _panel->createCommentAdditionInfo(tr("comment_edit"));
    _panel->setText(cell->comment_data.comment);
    _panel->openKeyboard();
}

void CommentsView::leaveMode() {
    _mode = {};
    if (_panel) _panel->removeCommentAdditionInfo();
}

void CommentsView::sendComment() {
    const std::string text = _panel->getText();
    // One write at a time: further taps are ignored until the reply. Every path that ends a
    // request must therefore reset _isSending, or the button stays dead.
    if (text.empty() || _isSending) return;
    _isSending = true;
    closeKeyboard();
    if (_mode.kind == Mode::Edit) {
        sendEdit(_mode.commentId, text);
    } else {
        // In plain mode the id is 0, which makes this a comment that answers nobody; in answer
        // mode it is the parent's id.
        sendNew(_mode.commentId, text);
    }
}

void CommentsView::sendEdit(int commentId, const std::string& text) {
    // Works with its own copies of id and text, as the mode or the panel may have changed by the
    // time of the reply. The row may be gone too. The new text can change the cell's height, so
    // the rows are laid out again.
    const auto onDone = guarded(this, [this, commentId, text] {
        if (CommentLayout* cell = findCell(commentId)) cell->updateText(text);
        _list->repositionChildren();
        finishWriting();
    });
    // Leaves the mode and the panel's text as they are, so that the learner can send the edit
    // again.
    const auto onError = [view = Weak(this)] {
        if (view) view->_isSending = false;
        Device::showMessageBox(tr("comment_not_updated"), "");
    };
    CommentsAPIManager::getInstance()->updateComment(commentId, text, onDone, onError);
}

// A refusal matters even to a learner who has left the screen by the time of the reply.
void CommentsView::sendNew(int parentId, const std::string& text) {
    const auto onSent = [view = Weak(this), discussion = _discussion, parentId](const Comment& comment) {
        // False when a page has already brought the comment or its parent is no longer in the
        // tree. No row is added then, but the panel is still reset.
        const bool isNew = discussion->addSent(comment, parentId);
        if (!view) return;
        if (isNew) view->showSent(comment, parentId);
        view->finishWriting();
    };
    const auto onError = [view = Weak(this)](SendCommentError error) {
        if (view) view->_isSending = false;
        sendCommentError(error);
    };
    CommentsAPIManager::getInstance()->sendComment(_discussion->type, _discussion->postId, _discussion->phraseIndex,
                                                   text, parentId, onSent, onError);
}

void CommentsView::showSent(const Comment& comment, int parentId) {
    if (parentId != 0) {
        CommentLayout* parent = findCell(parentId);
        if (!parent) return;
        // Placed right after the parent and before older answers, which is the order addSubComment
        // gives in the tree. An answer to a level 1 comment gets level 2.
        _list->addChildWithAutoPositionAfterNode(
            parent, createCell(comment, parent->level + 1, parent->comment_data.user_name));
    } else {
        removeRow(kNoCommentsRow);
        CommentLayout* cell = createCell(comment, 1, "");
        // The anchor is a weak reference: if the owner's row has been removed, the comment goes to
        // the top of the list instead.
        if (_insertionAnchor) {
            _list->addChildWithAutoPositionAfterNode(_insertionAnchor, cell);
        } else {
            _list->addChildWithAutoPositionAsFirst(cell);
        }
    }
    // Reached only when a cell was added; the return above for a missing parent keeps the count in
    // step with the rows.
    ++_shownCount;
}

void CommentsView::finishWriting() {
    _isSending = false;
    leaveMode();
    _panel->setText("");
}

}  // namespace zorvic
