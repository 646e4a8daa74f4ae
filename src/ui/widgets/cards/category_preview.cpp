/*
 * Builds a tappable row whose height follows its wrapped texts, with a fixed area at the right for
 * the count and the arrow. The texts are laid out first because they decide the height, then the
 * arrow, because the count is centred in what the arrow leaves free. The progress circle joins
 * later, in a gap that the text width already allows for.
 */
#include "ui/widgets/cards/category_preview.h"

#include "ui/toolkit.h"
#include "ui/widgets/basic/circle_percent_node.h"

namespace zorvic {
namespace {

// Design points. The right area holds the count and the arrow.
constexpr float kRightArea = 120;
constexpr float kCircleSide = 56;
constexpr float kArrowHeight = 15;

}  // namespace

CategoryPreview* CategoryPreview::create(float width, const std::string& subtitle, const std::string& title,
                                         int count) {
    return createInitialized<CategoryPreview>(width, subtitle, title, count);
}

bool CategoryPreview::init(float width, const std::string& subtitle, const std::string& title, int count) {
    if (!Layout::init()) return false;
    setTouchCallback([this](Widget*, TouchEvent event) {
        // A press tints the row, and the event that ends it, whichever it is, clears the tint.
        if (event == TouchEvent::Moved) return;
        setBackgroundColor(event == TouchEvent::Began ? QVColor::getPaleBlue() : Color::Transparent);
    });
    // Reads pressed_callback at the time of the tap, so the owner may set it after create().
    onTap([this] { pressed_callback(); });

    const float margin = indent(2);
    // With a width of 600, dp(1) = 1 and a margin of 10 the texts get 404 and end at 414. The
    // circle then spans 424 to 480, where the right area starts.
    const float textWidth = width - dp(kRightArea) - dp(kCircleSide) - 2 * margin;
    Layout* texts =
        column(textWidth, {wrapped(boldLabel(title, QVFontSize::getM()), textWidth),
                           wrapped(regularLabel(subtitle, QVFontSize::getM(), QVColor::getSteel()), textWidth)});
    setContentSize({width, texts->getHeight() + 2 * margin});
    pin(this, texts, Anchor::Left, {margin, 0});

    Sprite* arrow = picture("nextArrow.png", dp(kArrowHeight), QVColor::getDarkGreyBlue());
    pin(this, arrow, Anchor::Right, {-margin, 0});
    const float countLeft = width - dp(kRightArea);
    Label* number = regularLabel(std::to_string(count), QVFontSize::getM(), QVColor::getSteel());
    shrinkToWidth(number, leftOf(arrow) - countLeft - margin);
    place(this, number, Anchor::Center, {(countLeft + leftOf(arrow)) / 2, getHeight() / 2});
    CustomWidgets::addBottomLine(this, QVColor::getPaleBlue());
    return true;
}

void CategoryPreview::setProgress(int percent) {
    // Made on the first call, so a row without progress holds no circle. Later calls reuse it.
    if (!_progress_circle) {
        _progress_circle = named("progress", CirclePercentNode::create(dp(kCircleSide, kCircleSide)));
        pin(this, _progress_circle, Anchor::Right, {-dp(kRightArea), 0});
    }
    _progress_circle->showProgress(percent);
}

void CategoryPreview::addTopLine() {
    CustomWidgets::addTopLine(this, QVColor::getPaleBlue());
}

}  // namespace zorvic
