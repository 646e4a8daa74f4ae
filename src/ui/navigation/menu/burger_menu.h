#pragma once

#include "engine/widgets/layout.h"
#include "ui/navigation/menu/menu_entries.h"

namespace zorvic {

class DynamicLoadingScrollView;
class MenuButton;

// The side menu: the learner's name over the list of sections. It lies under the main frame and is as wide as the strip
// that the frame, moved to the right, uncovers. The main scene owns it. UI thread.
class BurgerMenu : public Layout {
public:
    static BurgerMenu* create(Node* frame);
    bool init(Node* frame);
    // The node through which the menu hears every touch, without taking it away. It belongs above the frame.
    Node* createTouchListener();

    void updateBurgerMenu();
    void updateOrientation();
    void setCurrentSelectedMenuButton(MenuItem item);

    void setDragEnabled(bool enabled) { _dragEnabled = enabled; }
    // From the start of the opening move to the end of the closing one.
    bool isOpened() const { return _opened; }
    void forceOpen();
    void closeMenu();

private:
    void updateUserPanel();
    Node* createGroup(const MenuGroup& group, bool separator);
    void onButtonTouch(MenuButton* button, TouchEvent event);

    bool beginGesture();
    void continueGesture(const Touch& touch);
    void startDrag();
    void endGesture(bool besideMenu);

    void openMenu();
    void slideTo(float x, std::function<void()> onArrival);
    void uncover(float width);

    Node* _frame = nullptr;
    float _fullWidth = 0;
    DynamicLoadingScrollView* _scroll = nullptr;
    Layout* _userPanel = nullptr;
    std::vector<MenuButton*> _buttons;
    MenuItem _currentItem = MenuItem::Plan;

    bool _dragEnabled = true;
    bool _opened = false;
    // The frame is dragged or sliding, and which way it went last.
    bool _moving = false;
    bool _headsOpen = false;
    // Of the present gesture.
    bool _dragAllowed = false;
    bool _dragStarted = false;
};

}  // namespace zorvic
