/*
 * Builds one row of the menu out of a MenuEntry and recolours it. init places the parts from left
 * to right, each mark measured from the right edge of the title, and ends with setSelected, which
 * needs the finished title.
 */
#include "ui/navigation/menu/menu_button.h"

#include "ui/toolkit.h"

namespace zorvic {

bool MenuButton::init(Size size, const MenuEntry& entry) {
    _entry = entry;
    setContentSize(size);
    setTouchEnabled(true);

    if (!entry.icon.empty()) {
        Sprite* icon = place(this, picture(entry.icon), Anchor::Center, {size.width / 10, size.height / 2});
        icon->setScale(plainDp(0.5f));
        // Only a picture remembered here is recoloured by setSelected.
        if (entry.item != MenuItem::TeacherApp) _tintedIcon = icon;
    }
    _title = pin(this, regularLabel(entry.title, QVFontSize::getM()), Anchor::Left, {size.width / 5, 0});
    shrinkToWidth(_title, size.width - leftOf(_title) - indent());

    const auto addMark = [this](const char* file, float height, float gap) {
        return pin(this, picture(file, height), Anchor::Left, {rightOf(_title) + gap, 0});
    };
    if (entry.isWeb) addMark("burger_menu/web_icon.png", dp(30), indent());
    if (entry.isNew) {
        // Both pictures take the same place, as each is measured from the title; setSelected shows
        // one and hides the other.
        _newMark = addMark("burger_menu/new_unactive.png", size.height * 0.4f, dp(15));
        _selectedNewMark = addMark("burger_menu/new_active.png", size.height * 0.4f, dp(15));
    }
    setSelected(false);
    return true;
}

void MenuButton::setSelected(bool selected) {
    const Color color = selected ? Color::White : _entry.color;
    setBackgroundColor(selected ? QVColor::getWaterBlue() : Color::Transparent);
    _title->setTextColor(color);
    if (_tintedIcon) _tintedIcon->setColor(color);
    if (_newMark) {
        _newMark->setVisible(!selected);
        _selectedNewMark->setVisible(selected);
    }
}

}  // namespace zorvic
