/*
 * Shows a list of options in a popup with a triangle at the given point, clipped to round corners
 * and scrolling when the rows do not fit. The target point and the rows are stored first, then
 * showContent builds everything from them. A tap on a row runs its callback unless the row is
 * already selected, and closes the popup either way.
 */
#include "ui/widgets/filters/filter_popup.h"

#include "engine/render/clipping_node.h"
#include "engine/render/nine_patch.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"
#include "ui/widgets/factory/content_blocks.h"
#include "ui/widgets/filters/option_marks.h"
#include "ui/widgets/filters/option_row.h"

namespace zorvic {

FilterPopup* FilterPopup::create(Vec2 point, std::vector<ButtonConfig> configs) {
    return createInitialized<FilterPopup>(point, std::move(configs));
}

bool FilterPopup::init(Vec2 point, std::vector<ButtonConfig> configs) {
    // Point and rows are set before the base class starts up, since showContent reads both.
    initPosition(point);
    buttons = std::move(configs);
    return QVBasePopupWithTriangle::init();
}

Size FilterPopup::listSize() const {
    const Size row = OptionRow::size();
    const float roomBelow = targetPoint.y - plainDp(100);
    // As high as the rows, but no higher than the room below and never lower than one row. Eight
    // rows of 50 need 400: with room for 300 the list is 300 high and scrolls, with room for 20 it
    // is 50.
    return {row.width, std::max(std::min(row.height * buttons.size(), roomBelow), row.height)};
}

void FilterPopup::showContent() {
    const Size size = listSize();
    setGreyVisible(false);
    setBackgroundContentSize(size);
    if (NinePatch* shadow = NinePatch::create("filterLeftMenuIcon/filter_popup_shadow.png")) {
        // Its corners grow with the screen, as the margin around the list does.
        shadow->setScale(plainDp(1));
        // Divided by the scale that will multiply it again: at a scale of 2 the size is halved
        // here, and the shadow still ends up dp(30) larger than the list.
        shadow->setContentSize(Size{size.width + dp(30), size.height + dp(30)} * (1 / shadow->getScale()));
        pin(background, shadow);
    }

    RoundedBox* mask = RoundedBox::create(size, optionListRadius(), Color::Black);
    mask->setAnchorPoint(Anchor::BottomLeft);
    ClippingNode* frame = ClippingNode::create(mask);
    addToBackground(frame);

    auto* list = DynamicLoadingScrollView::create();
    list->setContentSize(size);
    list->setBackgroundColor(Color::White);
    list->_load_disabled = true;
    frame->addChild(list);
    for (const ButtonConfig& config : buttons) list->addChildWithAutoPosition(createButton(config));
    // The triangle is of a piece with the row that it grows out of.
    if (hangsBelowTarget() && !buttons.empty() && buttons.front().selected) triangle->setColor(OptionRow::kHighlight);
}

Widget* FilterPopup::createButton(const ButtonConfig& config) {
    OptionRow::Look look{
        .title = config.title, .fontSize = QVFontSize::getS(), .isCurrent = config.selected, .isLast = config.isLast};
    if (config.type == RowType::Difficulty) {
        look.mark = FilterOptions::createDifficultyMark(static_cast<int>(config.difficult), CustomWidgets::kHardColor);
        look.markShare = 0.1f;
    } else if (!config.icon.empty()) {
        Node* mark = FilterOptions::createIconMark(config.icon, plainDp(1.25f), 0.7f * OptionRow::size().height);
        // A picture that cannot be made leaves an empty node, so the row still has a mark, unlike
        // one configured without an icon.
        look.mark = mark ? mark : Node::create();
    }
    OptionRow* row = OptionRow::create(look);
    // The row keeps its own copy of the config, as the one passed in belongs to the caller.
    row->onTap([this, config] {
        if (!config.selected) config.callback();
        closePopUp();
    });
    return row;
}

}  // namespace zorvic
