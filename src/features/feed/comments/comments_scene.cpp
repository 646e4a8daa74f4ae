/*
 * Lays out a screen from an optional header and a CommentsView that fills the rest, and passes
 * keyboard and background events on to that view. The parameters must be stored before initUI
 * runs, since it reads the title to decide on the header and hands the ids to the view, which
 * starts loading at once.
 */
#include "features/feed/comments/comments_scene.h"

#include "features/feed/comments/comment_colors.h"
#include "features/feed/comments/comments_view.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr Color kHeaderColor{241, 242, 245};
// As a phrase index or a kind of content, it matches nothing, so no count changes.
constexpr int kUnknown = -1;

}  // namespace

bool CommentsScene::initAdditionalParams(const std::string& postId, std::optional<int> phraseIndex,
                                         std::optional<CommentType> type, const std::string& headerTitle,
                                         const std::string& headerSubtitle) {
    post_id = postId;
    // An absent value overwrites the member too, so the defaults in the class do not outlive this
    // call.
    phrase_index = phraseIndex.value_or(kUnknown);
    comment_type = type.value_or(static_cast<CommentType>(kUnknown));
    title = headerTitle;
    subtitle = headerSubtitle;
    return true;
}

void CommentsScene::initUI() {
    // The header's lower edge is also the height left below it: on a screen 1000 high, a header of
    // 150 leaves 850. Without a title there is no header, even if a subtitle was given.
    const float viewHeight = title.empty() ? getHeight() : bottomOf(pin(this, createHeader(), Anchor::TopLeft));
    comments_view = pin(this, CommentsView::create({getWidth(), viewHeight}, CommentsView::BOTTOM), Anchor::BottomLeft);
    comments_view->initCommentsParams(post_id, phrase_index, comment_type);
}

Node* CommentsScene::createHeader() const {
    const auto centred = [this](Label* label) { return wrapped(label, getWidth() - plainDp(40), TextAlign::Center); };
    Label* first = centred(boldLabel(title, plainDp(40), QVColor::getSlate()));
    Label* second = subtitle.empty() ? nullptr : centred(regularLabel(subtitle, plainDp(30), QVColor::getSlate()));
    Layout* header =
        column(getWidth(), {spacer(plainDp(20)), column(0, {first, second}, plainDp(15)), spacer(plainDp(25))});
    header->setBackgroundColor(kHeaderColor);
    CustomWidgets::addBottomLine(header, CommentColors::kLine);
    return header;
}

void CommentsScene::initTopAdditionalParams(TopPanel* panel) {
    panel->setSimpleCaption(tr("comments"))->addBackButton();
}

void CommentsScene::closeKeyboard() {
    ZorvicEnglishBaseScene::closeKeyboard();
    // The view exists only once initUI has run, so neither this nor the background handler may be
    // called earlier.
    comments_view->closeKeyboard();
}

void CommentsScene::applicationDidEnterBackground() {
    comments_view->applicationDidEnterBackground();
}

}  // namespace zorvic
