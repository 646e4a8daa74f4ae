/*
 * Uncovers a menu at the left by pushing the frame to the right and widening the menu's clipped
 * box by the same amount. A drag does this step by step through uncover; openMenu and closeMenu do
 * it through the tween in slideTo, and a released drag ends in one of them. _opened, _moving and
 * _headsOpen carry the state between touches and slides. The frame's touches are paused when a
 * drag or forceOpen begins, and resume when a closing slide arrives.
 */
#include "ui/navigation/menu/burger_menu.h"

#include "core/platform/back_key_android_helper.h"
#include "core/screen/screen_scale.h"
#include "core/user/zorvic_english_api_manager.h"
#include "ui/navigation/menu/menu_button.h"
#include "ui/navigation/zorvic_english_base_scene.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"
#include "ui/widgets/basic/sprite_url.h"
#include "ui/widgets/factory/content_blocks.h"

namespace zorvic {
namespace {

constexpr float kSlideSeconds = 0.4f;

// Design points.
constexpr float kMenuWidth = 556;
constexpr float kEntryHeight = 72;
constexpr float kUserPanelHeight = 128;
constexpr float kAvatarSide = 64;
constexpr float kDragThreshold = 30;

void tellTopScreen(void (ZorvicEnglishBaseScene::*hook)()) {
    if (ZorvicEnglishBaseScene* screen = SceneManager::getCurrLayer()) (screen->*hook)();
}

}  // namespace

BurgerMenu* BurgerMenu::create(Node* frame) {
    return createInitialized<BurgerMenu>(frame);
}

bool BurgerMenu::init(Node* frame) {
    _frame = frame;
    // Kept apart from getWidth(), which is only the part uncovered so far.
    _fullWidth = dp(kMenuWidth);
    setVisible(false);
    setClippingEnabled(true);

    _scroll = pin(this, DynamicLoadingScrollView::create(), Anchor::BottomLeft);
    _scroll->_bottom_inset = SafeAreaInsetsHelper::getBottom();
    _scroll->_load_disabled = true;
    _scroll->setBounceEnabled(false);
    _scroll->setBackgroundColor(Color::White);
    updateBurgerMenu();
    return true;
}

void BurgerMenu::updateBurgerMenu() {
    updateUserPanel();
    _buttons.clear();
    _scroll->resetAndRemoveAllChildren();
    _scroll->repositionChildren();
    const std::vector<MenuGroup> groups = menuGroups();
    for (const MenuGroup& group : groups) {
        // The address tells the last group, which gets no line below it.
        _scroll->addChildWithAutoPosition(createGroup(group, &group != &groups.back()));
    }
    setCurrentSelectedMenuButton(_currentItem);
}

void BurgerMenu::updateOrientation() {
    updateUserPanel();
    _scroll->repositionChildren();
}

void BurgerMenu::updateUserPanel() {
    const float height = dp(kUserPanelHeight) + StatusBarHelper::getSystemStatusBarHeight();
    // The width stays as it is, so a rebuild does not open or shut the menu.
    setContentSize({getWidth(), visibleHeight()});
    _scroll->setContentSize({_fullWidth, visibleHeight() - height});

    removeChild(_userPanel);
    _userPanel = pin(this, named("user_panel", Layout::create({_fullWidth, height})), Anchor::TopLeft);
    _userPanel->setBackgroundColor(Color::White);
    _userPanel->onTap([this] {
        SceneManager::showSceneFromBottom(SceneType::Profile);
        closeMenu();
    });

    // Measured from the bottom, so that the name and the photo stay clear of the status bar.
    const float middle = dp(kUserPanelHeight) / 2;
    const float nameX = indent(6) + dp(kAvatarSide);
    Label* name = boldLabel(currentUser().name, QVFontSize::getL());
    place(_userPanel, clampedToLines(name, _fullWidth - nameX - indent(3), 2), Anchor::Left, {nameX, middle});
    // A guest cannot open the menu, and has no photo to ask for.
    if (!isSignedIn()) return;
    place(_userPanel, CustomWidgets::createUserAvatar(currentUserId(), dp(kAvatarSide, kAvatarSide)), Anchor::Left,
          {indent(3), middle});
}

Node* BurgerMenu::createGroup(const MenuGroup& group, bool separator) {
    std::vector<Node*> rows = {spacer(indent())};
    if (!group.caption.empty()) {
        rows.push_back(padded(boldLabel(group.caption, QVFontSize::getM()), indent(3), indent()));
    }
    for (const MenuEntry& entry : group.entries) {
        MenuButton* button = createInitialized<MenuButton>(Size{_fullWidth, dp(kEntryHeight)}, entry);
        button->setTouchCallback([this, button](Widget*, TouchEvent event) { onButtonTouch(button, event); });
        _buttons.push_back(button);
        rows.push_back(button);
    }
    rows.push_back(spacer(indent()));

    Layout* block = column(_fullWidth, rows, 0, Align::Left);
    if (separator) CustomWidgets::addBottomLine(block, QVColor::getPaleBlue());
    return block;
}

void BurgerMenu::setCurrentSelectedMenuButton(MenuItem item) {
    _currentItem = item;
    for (MenuButton* button : _buttons) button->setSelected(button->item() == item);
}

// A press only paints the button; _currentItem can change when the touch ends, so a cancelled
// press gets its old look back. An item for which isOutsideItem holds leaves the earlier choice
// marked.
void BurgerMenu::onButtonTouch(MenuButton* button, TouchEvent event) {
    const MenuItem item = button->item();
    if (event == TouchEvent::Began) button->setSelected(true);
    if (event == TouchEvent::Cancelled) button->setSelected(item == _currentItem);
    if (event != TouchEvent::Ended) return;
    setCurrentSelectedMenuButton(isOutsideItem(item) ? _currentItem : item);
    openMenuItem(item);
    closeMenu();
}

// Touches are not swallowed, so what lies beneath still gets them, and startDrag has to cancel
// those itself. A touch is beside the menu if it started to the right of the full width.
Node* BurgerMenu::createTouchListener() {
    Node* listener = Node::create();
    listener->addTouchListener({.onBegan = [this](const Touch&) { return beginGesture(); },
                                .onMoved = [this](const Touch& touch) { continueGesture(touch); },
                                .onEnded = [this](const Touch& touch) { endGesture(touch.start.x > _fullWidth); },
                                .onCancelled = [this](const Touch*) { endGesture(false); },
                                .swallows = [] { return false; },
                                .onBeganOnDescendant = {}});
    return listener;
}

bool BurgerMenu::beginGesture() {
    _dragStarted = false;
    _dragAllowed = _dragEnabled;
    // Without dragging, a slide goes on, but a tap beside the open menu still closes it.
    if (!_dragEnabled) return _opened && !_moving;
    // This catches a slide in mid-course: its settle step is dropped and _moving stays true, so
    // the next move drags with no threshold, and endGesture starts a new slide.
    stopAllActions();
    return true;
}

void BurgerMenu::continueGesture(const Touch& touch) {
    if (!_dragEnabled || !_dragAllowed) return;
    if (!_moving) {
        const Vec2 way = touch.location - touch.start;
        // Too far up or down, and this touch can no longer start a drag. With one pixel to a
        // design point, (35, 10) starts one, (10, 40) bars it, and (-35, 0) starts one only if the
        // menu is open.
        _dragAllowed = std::abs(way.y) <= dp(kDragThreshold);
        if (!_dragAllowed || (_opened ? std::abs(way.x) : way.x) < dp(kDragThreshold)) return;
    }
    // _moving would not tell, as a caught slide has it set already.
    if (!_dragStarted) startDrag();
    uncover(std::clamp(_frame->getPositionX() + touch.delta().x, 0.f, _fullWidth));
    // The last sideways move decides: 300 to the right and then 5 to the left closes the menu.
    if (touch.delta().x != 0) _headsOpen = touch.delta().x > 0;
}

void BurgerMenu::startDrag() {
    _dragStarted = true;
    _moving = true;
    stopAllActions();
    setVisible(true);
    SceneManager::setContentEnable(false);
    // A button pressed as the drag began must let go. slideTo gives the menu its touches back, but
    // the frame has to wait for closeMenu.
    for (Node* node : std::initializer_list<Node*>{_frame, this}) {
        node->pauseTouches();
        Utils::sendCancelTouchEventRecursive(node);
    }
    tellTopScreen(&ZorvicEnglishBaseScene::burgerMenuOpened);
}

void BurgerMenu::endGesture(bool besideMenu) {
    if (_moving && _headsOpen) {
        openMenu();
    } else if (_moving || (_opened && besideMenu)) {
        closeMenu();
    }
}

// Tells the screen and pauses the frame, as startDrag does for a drag, because openMenu does
// neither.
void BurgerMenu::forceOpen() {
    tellTopScreen(&ZorvicEnglishBaseScene::burgerMenuOpened);
    _frame->pauseTouches();
    openMenu();
}

void BurgerMenu::openMenu() {
    _opened = true;
    setVisible(true);
    BackKeyAndroidHelper::addBackKeyPopupCallback(this, &BurgerMenu::closeMenu);
    slideTo(_fullWidth, [] {});
}

// All but the back key waits for the arrival. If a touch catches the slide, none of that runs, and
// the frame stays paused until a later close gets there.
void BurgerMenu::closeMenu() {
    BackKeyAndroidHelper::removeBackKeyPopupCallback(this);
    slideTo(0, [this] {
        _opened = false;
        setVisible(false);
        SceneManager::setContentEnable(true);
        _frame->resumeTouches();
        tellTopScreen(&ZorvicEnglishBaseScene::burgerMenuClosed);
    });
}

// Starts from where the frame is, so a released drag goes on without a jump, and takes the same
// time for any distance. The settle step runs before onArrival, which therefore finds _moving
// false.
void BurgerMenu::slideTo(float x, std::function<void()> onArrival) {
    _moving = true;
    _headsOpen = x > 0;
    const Action move = act::tween(kSlideSeconds, _frame->getPositionX(), x, [this](float width) { uncover(width); });
    const Action settle = act::call([this] {
        _moving = false;
        resumeTouches();
    });
    stopAllActions();
    runAction(act::sequence({act::easeExponentialOut(move), settle, act::call(std::move(onArrival))}));
}

// Both must change together: at 200, the frame stands at x = 200 and the menu shows its first 200.
void BurgerMenu::uncover(float width) {
    _frame->setPositionX(width);
    setContentSize({width, getHeight()});
}

}  // namespace zorvic
