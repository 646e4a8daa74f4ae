/*
 * Builds one row of an option list from a Look: a coloured face at the back, then the mark, the
 * caption and a dividing line. The face takes its colour from the current flag and the press state
 * together. setCurrent applies that colour at once, while onStateChanged fades to it.
 */
#include "ui/widgets/filters/option_row.h"

#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kTintSeconds = 0.1f;

}  // namespace

float optionListRadius() {
    return plainDp(10);
}

Size OptionRow::size() {
    return {plainDp(500), QVSizes::getDefaultSettingPanelHeight()};
}

OptionRow* OptionRow::create(const Look& look) {
    return createInitialized<OptionRow>(look);
}

bool OptionRow::init(const Look& look) {
    setContentSize(size());
    _face = pin(this, RoundedBox::create(size(), optionListRadius(), Color::White));
    _face->setRoundedCorners(
        {.bottomLeft = look.isLast, .topLeft = look.isFirst, .topRight = look.isFirst, .bottomRight = look.isLast});
    setCurrent(look.isCurrent);

    const float markX = look.markShare * getWidth();
    if (look.mark) place(this, look.mark, Anchor::Center, {markX, getHeight() / 2});
    // With a share of 0.125, a row 500 wide has its mark centred at 62.5 and its caption starting
    // at 125.
    const float titleX = look.mark ? 2 * markX : plainDp(40);
    Label* title = ellipsized(regularLabel(look.title, look.fontSize), getWidth() - titleX - indent());
    pin(this, title, Anchor::Left, {titleX, 0});
    if (!look.isLast) CustomWidgets::addBottomLine(this, kHighlight);
    return true;
}

void OptionRow::setCurrent(bool isCurrent) {
    _isCurrent = isCurrent;
    // A tint still running would go on to overwrite the colour set here.
    _face->stopAllActions();
    _face->setColor(isCurrent ? kHighlight : Color::White);
}

void OptionRow::onStateChanged() {
    _face->stopAllActions();
    _face->runAction(act::tintTo(kTintSeconds, _isCurrent || isPressed() ? kHighlight : Color::White));
}

}  // namespace zorvic
