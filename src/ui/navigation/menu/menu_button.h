#pragma once

#include "engine/widgets/layout.h"
#include "ui/navigation/menu/menu_entries.h"

namespace zorvic {

class Label;

// One entry of the side menu: its icon, its title and the marks after it, white on blue while selected.
class MenuButton : public Layout {
public:
    bool init(Size size, const MenuEntry& entry);

    MenuItem item() const { return _entry.item; }
    void setSelected(bool selected);

private:
    MenuEntry _entry;
    // Null when there is none, or when it keeps its own colours.
    Node* _tintedIcon = nullptr;
    Label* _title = nullptr;
    Node* _newMark = nullptr;
    Node* _selectedNewMark = nullptr;
};

}  // namespace zorvic
