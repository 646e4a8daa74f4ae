/*
 * Shows the sort orders offered for a manager as a list of rows and stores the one tapped.
 * showContent first gathers captions, icons and select functions into _buttons; initButtons then
 * creates the rows and writes each row's pointer back into its entry. Taps come back as an index
 * into _buttons, so the vector must keep its order and size once the rows exist.
 */
#include "ui/widgets/filters/sort_type_popup.h"

#include "core/content/api_manager.h"
#include "ui/toolkit.h"
#include "ui/widgets/filters/filter_options.h"
#include "ui/widgets/filters/option_marks.h"
#include "ui/widgets/filters/option_row.h"

namespace zorvic {

using ZorvicStructs::SortButtonInfo;

SortTypePopup* SortTypePopup::create(Vec2 point, APIManager* manager) {
    return createInitialized<SortTypePopup>(point, manager);
}

bool SortTypePopup::init(Vec2 point, APIManager* manager) {
    initPosition(point);
    _manager = manager;
    return QVBasePopupWithTriangle::init();
}

void SortTypePopup::showContent() {
    _buttons = getPopupButtonsInfo();
    initButtons();
    // The triangle is of a piece with the row that it grows out of.
    if (hangsBelowTarget() && _buttons.front().is_active) triangle->setColor(OptionRow::kHighlight);
}

std::vector<SortButtonInfo> SortTypePopup::getPopupButtonsInfo() const {
    std::vector<SortButtonInfo> buttons;
    for (const FilterOptions::Sort& sort : FilterOptions::offeredSorts(*_manager)) {
        // The pointer and the order are captured by value, because the function runs on a later
        // tap, when the loop's reference is gone.
        const auto select = [manager = _manager, order = sort.order] { manager->setCurrentSort(order); };
        buttons.push_back({tr(sort.captionKey), sort.icon, select, sort.order == _manager->getCurrentSort()});
    }
    return buttons;
}

void SortTypePopup::initButtons() {
    const int count = std::ssize(_buttons);
    const float iconScale = plainDp(_manager->getManagerType() == ManagerType::Dictionary ? 0.95f : 1.25f);
    std::vector<Node*> rows;
    for (int index = 0; index < count; ++index) {
        SortButtonInfo& info = _buttons[index];
        Sprite* icon = picture(info.icon_name);
        // Dividing by the density undoes the oversized drawing: a factor of 1.25 becomes a scale
        // of 0.625 units.
        icon->setScale(iconScale / FilterOptions::kIconDensity);
        icon->setColor(QVColor::getDarkGreyBlue());
        info.button = OptionRow::create({.title = info.caption,
                                         .fontSize = QVFontSize::getXS(),
                                         .mark = icon,
                                         .isCurrent = info.is_active,
                                         .isFirst = index == 0,
                                         .isLast = index == count - 1});
        info.button->onTap([this, index] { choose(index); });
        rows.push_back(info.button);
    }
    Layout* list = column(0, rows);
    setBackgroundContentSize(list->getContentSize());
    addRoundedCorners();
    addToBackground(list);
}

void SortTypePopup::choose(int index) {
    // Swapping in an empty function means the callback can run at most once, even if another row
    // is tapped before the popup is gone. Tapping the current order uses it up without running it.
    const auto callback = std::exchange(_callback, [] {});
    if (!_buttons[index].is_active) {
        // The order is stored before the callback runs, so the callback already reads the new one
        // from the manager.
        _buttons[index].on_select();
        callback();
    }
    setActive(index);
    closePopUp();
}

void SortTypePopup::setActive(int index) {
    if (index < 0 || index >= std::ssize(_buttons)) return;
    for (SortButtonInfo& info : _buttons) {
        // Comparing addresses leaves exactly one entry active.
        info.is_active = &info == &_buttons[index];
        info.button->setCurrent(info.is_active);
    }
}

}  // namespace zorvic
