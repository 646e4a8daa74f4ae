/*
 * Draws one comment as a list cell and handles the taps on it. create copies the comment into the
 * cell and initUI builds everything from that copy: avatar, answer tag, byline, text, votes and
 * actions. updateText changes the copy and builds the cell anew. A vote goes to CommentsAPIManager
 * first, and only the total that comes back changes the copy and, through updateLikesStatus, the
 * colours and the number. Answering, editing and the end of a deletion are passed to the owner
 * through callbacks.
 */
#include "features/feed/comments/comment_layout.h"

#include "core/platform/device.h"
#include "core/platform/native_alert.h"
#include "core/text/words.h"
#include "core/user/zorvic_english_api_manager.h"
#include "features/feed/comments/comment_colors.h"
#include "ui/toolkit.h"
#include "ui/widgets/factory/content_blocks.h"
#include "ui/widgets/text/translation_widget.h"

namespace zorvic {
namespace {

using namespace CommentColors;

constexpr Color kGreen{113, 178, 111};
constexpr Color kRed{215, 88, 90};
constexpr Color kPaleGreen{216, 243, 215};
constexpr Color kPaleRed{244, 216, 217};
constexpr Color kAnswerTagColor{213, 228, 242};

constexpr int kDeepestPhoneLevel = 3;
constexpr int kDeepestTabletLevel = 5;
constexpr float kPhotoShare = 0.9f;
// Of the cell's width: where a date that is too long is cut.
constexpr float kDateEndShare = 0.95f;
constexpr float kLeastDateWidth = 70;
constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";

float margin() {
    return plainDp(20);
}

float gap() {
    return margin() / 2;
}

float avatarSide() {
    return dp(75);
}

// Of the buttons under the text; more than what they show, for the finger.
float buttonHeight() {
    return dp(40);
}

// Replies step to the right until the deepest level, and deeper ones share its offset. On a phone
// levels 1, 2 and 3 give 0, dp(50) and dp(100), and level 7 gives dp(100) too. A tablet moves by a
// whole avatar column per level, up to level 5.
float nestingOffset(int level) {
    if (!ScreenSizeManager::isTablet()) return (std::clamp(level, 1, kDeepestPhoneLevel) - 1) * dp(50);
    return (std::clamp(level, 1, kDeepestTabletLevel) - 1) * (margin() + avatarSide());
}

Label* within(Label* label, float width) {
    label->setMaxLineWidth(width);
    return label;
}

Label* caption(const std::string& text) {
    return regularLabel(text, plainDp(28), kCaption);
}

Widget* createTextButton(const std::string& text, std::function<void()> onTap) {
    Label* label = caption(text);
    Button* button = CustomWidgets::createAlphaButton({label->getWidth(), buttonHeight()});
    pin(button, label);
    button->onTap(std::move(onTap));
    return button;
}

Node* createBadge(const std::string& text, float height) {
    Label* label = regularLabel(text, plainDp(24), Color::White);
    Layout* badge = Layout::create({label->getWidth() + gap(), height});
    badge->setBackgroundColor(kGreen);
    pin(badge, label);
    return badge;
}

std::string dateOf(const CommentLayout::Comment& comment) {
    const std::string date = ZorvicStringUtils::getFullDate(comment.comment_date, kDateFormat);
    // The date text that came with the comment stands in when the formatter returns nothing.
    return date.empty() ? comment.pub_date : date;
}

}  // namespace

CommentLayout* CommentLayout::create(const Comment& comment, float width, int level,
                                     const std::string& answeredUserName) {
    // The fields must be filled before initUI, which reads the comment, the level and the answered
    // user's name.
    auto* cell = createInitialized<CommentLayout>();
    cell->comment_data = comment;
    cell->level = level;
    cell->answered_user_name = answeredUserName;
    cell->setName(std::to_string(comment.comment_id));
    cell->setBackgroundColor(Color::White);
    cell->initUI(width);
    return cell;
}

// The votes survive the rebuild because they are kept in comment_data. The cell's height may
// change with the text, and no callback reports it.
void CommentLayout::updateText(const std::string& text) {
    removeAllChildren();
    comment_data.comment = text;
    initUI(getWidth());
}

void CommentLayout::initUI(float width) {
    const float left = margin() + nestingOffset(level);
    const float textLeft = left + avatarSide() + margin();
    const float textWidth = width - textLeft - margin();
    // The width has to be set before the body is built, as createByline reads getWidth(). The
    // height is known only afterwards.
    setContentSize({width, 0});

    // An expert's comment gets no such mark. For an approved helper the mark takes the place of
    // the badge and the ring, see hasBadge.
    const bool isAccepted = comment_data.is_approved && !comment_data.is_expert;
    Node* acceptedMark =
        isAccepted ? padded(within(regularLabel(tr("comment_accepted"), plainDp(27), kGreen), textWidth), 0, gap() / 2)
                   : nullptr;
    Layout* body = column(
        textWidth,
        {createAnswerTag(textWidth), createByline(textWidth), createText(textWidth), acceptedMark, createActions()},
        gap(), Align::Left);

    // A short body still leaves room for the whole avatar.
    setContentSize({width, std::max(body->getHeight(), avatarSide()) + 2 * margin()});
    pin(this, createAvatar(), Anchor::TopLeft, {left, -margin()});
    pin(this, body, Anchor::TopLeft, {textLeft, -margin()});
    CustomWidgets::addBottomLine(this, kLine);
    // Must come after createActions, which makes the label, the background and the icons that this
    // colours.
    updateLikesStatus();
}

Node* CommentLayout::createAvatar() const {
    // The photo takes 0.9 of the side in every cell, so the ring shows as a border of dp(3.75)
    // around it.
    const float photoSide = kPhotoShare * avatarSide();
    Node* photo = CustomWidgets::createUserAvatar(comment_data.user_id, {photoSide, photoSide});
    if (!hasBadge()) return photo;
    Node* ring = CustomWidgets::createRoundedSprite({avatarSide(), avatarSide()}, avatarSide() / 2, kGreen);
    pin(ring, photo);
    return ring;
}

Node* CommentLayout::createAnswerTag(float width) const {
    if (level <= 1) return nullptr;
    Label* label =
        regularLabel(tr("comment_answer_to_user") + " " + answered_user_name, plainDp(25), QVColor::getSlate());
    // The padding adds back the margin taken from the label's width, so the tag is no wider than
    // the column.
    Layout* tag = padded(within(label, width - margin()), margin() / 2, gap() / 2);
    tag->setBackgroundColor(kAnswerTagColor);
    return tag;
}

// Name, badge and date. The date gives way to the other two.
Node* CommentLayout::createByline(float width) const {
    Label* name = boldLabel(comment_data.user_name, plainDp(33), QVColor::getSlate());
    Node* badge = hasBadge()
                      ? createBadge(comment_data.is_expert ? tr("comment_expert_caps") : tr("comment_helper_caps"),
                                    0.9f * name->getLineHeight())
                      : nullptr;
    Layout* author = row({within(name, badge ? width - gap() - badge->getWidth() : width), badge}, gap());

    Label* separator = caption("   •   ");
    Label* date = caption(dateOf(comment_data));
    // The space between the separator and the cell's right edge; the margin is added because the
    // text column ends that much before the edge.
    const float roomToEdge = width + margin() - author->getWidth() - separator->getWidth();
    if (date->getWidth() > roomToEdge) {
        // Only a date that would cross the edge is cut, and then it ends at 95% of the cell's
        // width. In a cell 600 wide with 140 left, a date of 160 is cut to 140 - 30 = 110, while
        // one of 130 stays whole. With less than plainDp(70) left, both date and separator are
        // dropped.
        const float room = roomToEdge - (1 - kDateEndShare) * getWidth();
        if (room < plainDp(kLeastDateWidth)) return author;
        ellipsized(date, room);
    }
    return row({author, separator, date});
}

Node* CommentLayout::createText(float width) const {
    auto* text = TranslationWidget::create(comment_data.comment, QVColor::getSlate(), QVFontName::getRegularTTF(),
                                           QVFontSize::getXS());
    text->setDimensions(width, 0);
    text->setOnlyUrlTouchable(true);
    return text;
}

Node* CommentLayout::createActions() {
    Widget* answer = createTextButton(tr("comment_answer"), [this] { callIfSet(answer_callback, this); });
    Layout* firstLine = row({answer, createVotes()});
    // Editing and deleting are offered on a second line, for the learner's own comment alone.
    if (!isOwn()) return firstLine;
    Widget* edit = createTextButton(tr("edit"), [this] { callIfSet(update_callback, this); });
    Widget* remove = createTextButton(tr("delete"), [this] { deleteComment(); });
    return column(0, {firstLine, row({edit, remove}, margin())}, 0, Align::Left);
}

Node* CommentLayout::createVotes() {
    const float height = dp(25);
    likes_background = picture("comments_scene/like_bg.png", height);
    Layout* total = padded(likes_background, 0, 0);
    likes_label = pin(total, regularLabel("", plainDp(26)));
    if (isOwn()) {
        // There is no voting on one's own comment. The null icons tell updateLikesStatus to skip
        // them, and replace pointers to children that updateText may have removed.
        dislike_icon = like_icon = nullptr;
        return row({horizontalSpacer(margin()), total});
    }
    dislike_icon = picture("comments_scene/like.png", height);
    like_icon = picture("comments_scene/like.png", height);
    return row({createVoteButton(Vote::Against, dislike_icon), total, createVoteButton(Vote::For, like_icon)}, gap());
}

Widget* CommentLayout::createVoteButton(Vote vote, Sprite* icon) {
    const bool isFor = vote == Vote::For;
    Button* button =
        named(isFor ? "vote_for" : "vote_against", CustomWidgets::createAlphaButton({dp(50), buttonHeight()}));
    // Both lie next to the total: the icon against is turned around its left edge.
    place(button, icon, Anchor::Left, button->getContentSize().at(isFor ? Anchor::Left : Anchor::Right));
    if (!isFor) icon->setRotation(180);
    button->onTap([this, vote] { like(vote); });
    return button;
}

bool CommentLayout::hasBadge() const {
    // Expert wins over helper when both flags are set, also in the badge's text.
    return comment_data.is_expert || (comment_data.is_assistant && !comment_data.is_approved);
}

bool CommentLayout::isOwn() const {
    // Both are required: the flag that came with the comment and the match with the current user.
    return comment_data.is_show_btn_delete && comment_data.user_id == currentUserId();
}

// A second tap on the same side withdraws the vote. With is_liked set, a tap for sends likes =
// false and withdraws = true, and both flags end up false; a tap against sends false for both, and
// the like turns into a dislike.
void CommentLayout::like(Vote vote) {
    const bool withdraws = vote == Vote::For ? comment_data.is_liked : comment_data.is_disliked;
    const bool likes = !withdraws && vote == Vote::For;
    // The outcome is fixed at the tap and applied when the total arrives. The error handler is
    // empty, so after a failure the cell keeps showing the old vote.
    const auto onTotal = guarded(this, [this, withdraws, likes](int total) {
        comment_data.likes = total;
        comment_data.is_liked = likes;
        comment_data.is_disliked = !withdraws && !likes;
        updateLikesStatus();
        // Asked only after a new like, not after a withdrawal or a dislike.
        if (likes) offerNotifications();
    });
    CommentsAPIManager::getInstance()->sendLike(comment_data.comment_id, likes, withdraws, onTotal, {});
}

void CommentLayout::offerNotifications() const {
    // Captures the id and not the cell, so the answer does not depend on the cell still being
    // there.
    NativeAlert::confirm(
        tr("comment_already_liked"), tr("comment_notification"), tr("no"), tr("yes"),
        [id = comment_data.comment_id] { CommentsAPIManager::getInstance()->requestLikedMessages(id); });
}

void CommentLayout::updateLikesStatus() {
    // Null in the learner's own comment, where createVotes makes no vote buttons.
    if (dislike_icon) dislike_icon->setColor(comment_data.is_disliked ? kRed : kIdleIcon);
    if (like_icon) like_icon->setColor(comment_data.is_liked ? kGreen : kIdleIcon);
    const int total = comment_data.likes;
    // The sign of the total picks the colours: green above zero, red below, grey at zero.
    likes_background->setColor(total > 0 ? kPaleGreen : total < 0 ? kPaleRed : kLine);
    likes_label->setTextColor(total > 0 ? kGreen : total < 0 ? kRed : kCaption);
    likes_label->setString(std::to_string(total));
}

void CommentLayout::deleteComment() {
    const auto send = guarded(this, [this] {
        const int id = comment_data.comment_id;
        // The id and the callback are copied out, so the reply needs nothing from the cell. The
        // cell does not remove itself; that is left to the receiver of the id.
        const auto onDeleted = [id, callback = delete_callback] { callIfSet(callback, id); };
        CommentsAPIManager::getInstance()->deleteComment(id, onDeleted, {});
    });
    NativeAlert::confirm("", tr("comment_delete"), tr("no"), tr("yes"), send);
}

}  // namespace zorvic
