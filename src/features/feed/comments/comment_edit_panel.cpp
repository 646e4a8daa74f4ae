/*
 * Builds the comment input panel and keeps its height in step with the text. Once create has laid
 * out the box and the send button, both typing and setText go through editBoxTextChanged, which
 * tints the send icon and passes the wanted height to changeEditBoxSize. The shadow and the strip
 * stand on the panel's top edge, outside its content size, so a change of height has to move them
 * as well. The owner learns of layout changes through resize_callback and can read the total from
 * getHeightWithStrip.
 */
#include "features/feed/comments/comment_edit_panel.h"

#include "core/api/api_request.h"
#include "core/screen/screen_scale.h"
#include "features/feed/comments/comment_colors.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr Color kSendIdle{216, 216, 216};
constexpr Color kSendReady{42, 157, 228};
constexpr Color kShadowColor{0, 0, 0, 50};
// How many times its first height the box may grow to.
constexpr float kLargestHeightFactor = 3;

float oneLineHeight() {
    return dp(70);
}

EditBox* createEditBox(float width) {
    const float fontSize = std::floor(plainDp(35));
    EditBox* box = named("comment_box", EditBox::create({width, oneLineHeight()}));
    box->setFont(QVFontName::getRegularSystem(), fontSize);
    box->setPlaceholderFont(QVFontName::getRegularSystem(), fontSize);
    box->setPlaceholder(tr("comment_write"));
    box->setMaxLines(0);
    return box;
}

Node* createShadow(float width) {
    Layout* shadow = Layout::create({width, plainDp(20)});
    shadow->setBackgroundGradient(kShadowColor, kShadowColor.withAlpha(0), {0, 1});
    return shadow;
}

}  // namespace

CommentEditPanel* CommentEditPanel::create(float width, bool isDocked) {
    auto* panel = named("comment_panel", createInitialized<CommentEditPanel>());
    panel->initEditBox(width, isDocked);
    return panel;
}

void CommentEditPanel::initEditBox(float width, bool isDocked) {
    // Added to the panel's height below the controls. The box is raised by the whole inset and the
    // button, centred in the taller panel, by half of it, so their middles stay level.
    const float inset = isDocked ? SafeAreaInsetsHelper::getBottom() : 0;
    setContentSize({width, indent(4) + oneLineHeight() + inset});
    setBackgroundColor(Color::White);
    if (isDocked) {
        _shadow = place(this, createShadow(width), Anchor::BottomLeft, {0, getHeight()});
    } else {
        CustomWidgets::addBottomLine(this, QVColor::getLightBlueGreyThree());
    }

    Button* send =
        pin(this, named("send", CustomWidgets::createAlphaButton(dp(50, 50))), Anchor::Right, {-indent(2), inset / 2});
    send->onTap([this] { callIfSet(send_callback); });
    _sendIcon = pin(send, named("send_icon", pictureOfWidth("comments_scene/send.png", send->getWidth(), kSendIdle)));

    // The box has no padding of its own, so its text lines up with the strip's caption.
    _editBox = pin(this, createEditBox(leftOf(send) - indent(3)), Anchor::BottomLeft, {indent(2), indent(2) + inset});
    _editBox->setDelegate(this);
}

void CommentEditPanel::setText(const std::string& text) {
    _editBox->setText(text);
    // Run by hand so that the icon and the height also follow text that is set from code.
    editBoxTextChanged(_editBox, text);
}

void CommentEditPanel::editBoxTextChanged(EditBox* box, const std::string& text) {
    _sendIcon->setColor(text.empty() ? kSendIdle : kSendReady);
    // Any text keeps the margins that a single line has.
    changeEditBoxSize(box->getTextSize().height + oneLineHeight() - box->getLineHeight());
}

void CommentEditPanel::changeEditBoxSize(float neededHeight) {
    // Between dp(70) and dp(210): empty text still gets one line's height, and longer text stops
    // enlarging the box at three times that.
    const float height = std::clamp(neededHeight, oneLineHeight(), kLargestHeightFactor * oneLineHeight());
    // Negative when lines were removed; the panel then shrinks by as much as the box.
    const float growth = height - _editBox->getHeight();
    if (growth == 0) return;
    _editBox->setContentSize({_editBox->getWidth(), height});
    setContentSize({getWidth(), getHeight() + growth});
    // Either may be null: the shadow exists only in a docked panel, the strip only between its
    // creation and removal.
    for (Node* onTop : {_shadow, _strip}) {
        if (onTop) onTop->setPositionY(getHeight());
    }
    callIfSet(resize_callback, growth);
}

void CommentEditPanel::createCommentAdditionInfo(const std::string& caption) {
    // A second call replaces the strip, so there is never more than one.
    removeChild(_strip);
    Layout* strip = Layout::create({getWidth(), dp(40)});
    strip->setBackgroundColor(Color::White);
    // It covers a part of the list, which must not get the taps.
    strip->setTouchEnabled(true);
    CustomWidgets::addTopLine(strip, CommentColors::kLine);
    CustomWidgets::addBottomLine(strip, CommentColors::kLine);

    Button* cancel = pin(strip, named("leave_mode", CustomWidgets::createAlphaButton(dp(80, 40))), Anchor::Right);
    cancel->onTap([this] { callIfSet(cancel_callback); });
    pin(cancel, picture("comments_scene/cross.png", dp(16), CommentColors::kIdleIcon), Anchor::Right, {-dp(20), 0});
    // The caption starts dp(20) from the left and is cut where the cancel button begins.
    pin(strip, ellipsized(regularLabel(caption, plainDp(25), CommentColors::kCaption), leftOf(cancel) - dp(20)),
        Anchor::Left, {dp(20), 0});

    _strip = place(this, strip, Anchor::BottomLeft, {0, getHeight()});
    // The growth is 0 because the panel's own height is unchanged. _strip is set before the call,
    // so a listener that asks getHeightWithStrip already gets the strip counted.
    callIfSet(resize_callback, 0.f);
}

void CommentEditPanel::removeCommentAdditionInfo() {
    if (!_strip) return;
    // Cleared together with the removal, since changeEditBoxSize and getHeightWithStrip use any
    // strip that is not null.
    removeChild(std::exchange(_strip, nullptr));
    callIfSet(resize_callback, 0.f);
}

float CommentEditPanel::getHeightWithStrip() const {
    return getHeight() + (_strip ? _strip->getHeight() : 0);
}

}  // namespace zorvic
