/*
 * Builds a card with a two-part switch in its header and a chart area below, and keeps one part
 * active at a time. A tap on either part and a call of the matching public method take the same
 * path: the chosen tab is shown first, then the owner's callback runs. The tabs share one array,
 * which is filled while the card is built, before anything can be selected.
 */
#include "account/goals/goal_node.h"

#include "account/goals/goal_chart.h"
#include "core/localization/tr.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr Color kSwitchColor{29, 165, 222};

}  // namespace

GoalNode* GoalNode::create(GoalType type, Size size, Color color, float cornerRadius) {
    GoalNode* card = autorelease(new GoalNode);
    card->_goalType = type;
    card->initUI(size, color, cornerRadius);
    return card;
}

void GoalNode::initUI(Size size, Color color, float cornerRadius) {
    const float headerHeight = plainDp(80);
    const Size switchSize{size.width * 2 / 3, plainDp(60)};
    setContentSize(size);
    _chartSize = {size.width, size.height - headerHeight};
    pin(this, RoundedBox::create(size, cornerRadius, color));

    Node* frame = CustomWidgets::createRoundedSprite(switchSize, switchSize.height / 3, {}, 1, kSwitchColor);
    // Must be set before the tabs are added, since addTab takes their size and position from it.
    switchRect = place(this, frame, Anchor::Center, {size.width / 2, size.height - headerHeight / 2})->getBoundingBox();
    // Day comes first and Week second, because showPeriod uses the enum's value as the index.
    _tabs = {addTab(tr("days"), Anchor::Left, color, [this] { setFirstSelected(); }),
             addTab(tr("weeks"), Anchor::Right, color, [this] { setSecondSelected(); })};
}

GoalNode::Tab GoalNode::addTab(const std::string& caption, Vec2 side, Color cardColor, std::function<void()> select) {
    const Size size{switchRect.size.width / 2, switchRect.size.height};
    Widget* button = place(this, CustomWidgets::createWidget(size), side, switchRect.origin + switchRect.size.at(side));
    button->onTap(std::move(select));
    pin(button, regularLabel(caption, plainDp(26), kSwitchColor));

    const Size faceSize{size.width - plainDp(8), size.height - plainDp(8)};
    // The face lies over the plain caption and repeats it in the card's colour, made opaque so
    // that a translucent card still gets solid text.
    Node* face = pin(button, named("active_btn", RoundedBox::create(faceSize, faceSize.height / 3, kSwitchColor)));
    pin(face, regularLabel(caption, plainDp(26), cardColor.withAlpha(255)));
    face->setVisible(false);
    return {button, face};
}

void GoalNode::setFirstSelected() {
    showPeriod(Period::Day);
    callIfSet(firstSelectedCallback);
}

void GoalNode::setSecondSelected() {
    showPeriod(Period::Week);
    callIfSet(secondSelectedCallback);
}

void GoalNode::showPeriod(Period period) {
    Tab& selected = _tabs[static_cast<int>(period)];
    if (!selected.chart) selected.chart = pin(this, createGoalChart(_goalType, period, _chartSize), Anchor::BottomLeft);
    for (const Tab& tab : _tabs) {
        // The active part is disabled, so tapping it again does not run the callback a second
        // time.
        tab.button->setEnabled(&tab != &selected);
        tab.activeFace->setVisible(&tab == &selected);
        if (tab.chart) tab.chart->setVisible(&tab == &selected);
    }
}

}  // namespace zorvic
