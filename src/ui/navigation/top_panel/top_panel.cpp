/*
 * Draws the bar's current caption and its buttons, and handles switching between captions. The
 * captions are kept as data, and forceUpdateCurrentCaption rebuilds the visible layout from them,
 * so a change to the data shows only after it runs. Choices from the drop-down list and from the
 * side arrows meet in switchToCaption, which marks the new caption, runs its callback and redraws.
 * Buttons are square children as high as the panel, found again by name, which is how a new one
 * replaces an old one. The back and close buttons and the drop-down list depend on _currentLayer
 * and do nothing without it.
 */
#include "ui/navigation/top_panel/top_panel.h"

#include "core/connection/connection_status_helper.h"
#include "model/sync_info.h"
#include "ui/navigation/top_panel/caption_list.h"
#include "ui/navigation/zorvic_english_base_scene.h"
#include "ui/toolkit.h"
#include "ui/widgets/hint_popup.h"

namespace zorvic {
namespace {

constexpr const char* kBackButton = "top_panel_back_btn";
constexpr const char* kSearchButton = "top_panel_search_btn";
constexpr Color kIconColor = QVColor::getDarkGreyBlue();
// Above the loader, which ZorvicEnglishBaseScene puts at z-order 1 in the same node.
constexpr int kCaptionListZOrder = 2;
constexpr float kMaxTitleShareOfWidth = 0.7f;
constexpr float kIconSideIndent = 25;
constexpr float kHeartFadeSeconds = 0.42f;

// Shares of the panel's height.
constexpr float kBackIconHeight = 0.35f;
constexpr float kHeartHeight = 0.42f;
constexpr float kDownArrowHeight = 0.175f;
constexpr float kSideArrowHeight = 0.25f;
constexpr float kSecondButtonOffset = 0.75f;

void addMirroredIcon(Node* button, const std::string& file, const std::string& name, float x) {
    Sprite* icon = named(name, picture(file, button->getHeight() * kBackIconHeight, kIconColor));
    icon->setFlippedX(true);
    pin(button, icon, Anchor::Left, {x, 0});
}

}  // namespace

TopPanel* TopPanel::create() {
    return createInitialized<TopPanel>();
}

bool TopPanel::init() {
    if (!Layout::init()) return false;
    setContentSize(QVSizes::getDefaultTopPanelSize());
    setBackgroundColor(Color::White);
    _bottomLine = CustomWidgets::addBottomLine(this, QVColor::getPaleBlue());
    return true;
}

void TopPanel::setBottomLineVisible(bool visible) {
    _bottomLine->setVisible(visible);
}

TopPanel* TopPanel::setSimpleCaption(const std::string& text, Color color) {
    return setCaptions({{.text = text, .isCurrent = true, .color = color}}, SIMPLE);
}

TopPanel* TopPanel::setCaptions(std::vector<CaptionParams> captions, CaptionType type) {
    _captions = std::move(captions);
    _captionsType = type;
    forceUpdateCurrentCaption();
    return this;
}

// An index outside the list is ignored. The other fields of the caption, its callback and current
// mark included, stay as they are.
void TopPanel::setCaption(int index, const std::string& text) {
    if (index >= 0 && index < std::ssize(_captions)) _captions[index].text = text;
}

// The old layout goes first, so when no caption is current the panel is left without one and
// _captionLayout stays null. The new layout starts as wide as the title, and the drop-down and
// arrow types then widen it to fit their pictures.
void TopPanel::forceUpdateCurrentCaption() {
    removeChild(std::exchange(_captionLayout, nullptr));
    const auto current = std::ranges::find_if(_captions, &CaptionParams::isCurrent);
    if (current == _captions.end()) return;

    Label* title = createTitle(*current);
    _captionLayout = pin(this, named("caption", Layout::create({title->getWidth(), getHeight()})));
    switch (_captionsType) {
        case SIMPLE:
            pin(_captionLayout, title);
            break;
        case DROPDOWN:
            layOutDropdown(title);
            break;
        case ARROWS:
            layOutArrows(title, static_cast<int>(current - _captions.begin()));
            break;
    }
}

// The limit is 70% of the visible width, so 700 on a width of 1000. The dots are added before the
// title is returned, so callers that size the caption layout by the title's width take them into
// account.
Label* TopPanel::createTitle(const CaptionParams& caption) const {
    Label* title = regularLabel(caption.text, QVFontSize::getM(), caption.color);
    const float limit = visibleWidth() * kMaxTitleShareOfWidth;
    if (title->getWidth() > limit) {
        Utils::fixLabel(title, static_cast<int>(limit), true);
        title->setString(title->getString() + "...");
    }
    return title;
}

// A title 200 wide, an indent of 10 and an arrow 20 wide make a layout 230 wide, with the arrow's
// centre at x = 220. The arrow is placed by its centre because CaptionList turns it over when it
// opens. The whole layout takes the tap, not just the arrow.
void TopPanel::layOutDropdown(Label* title) {
    Sprite* arrow = picture("arrowDown.png", getHeight() * kDownArrowHeight, kIconColor);
    const float arrowWidth = arrow->getScaledSize().width;
    _captionLayout->setContentSize({title->getWidth() + indent() + arrowWidth, getHeight()});
    pin(_captionLayout, title, Anchor::Left);
    place(_captionLayout, arrow, Anchor::Center, {_captionLayout->getWidth() - arrowWidth / 2, getHeight() / 2});
    _captionLayout->onTap([this, arrow] { openCaptionList(arrow); });
}

// Leaves a square as wide as the panel is high on each side of the title: a title 200 wide in a
// panel 100 high gives a layout 400 wide, with the buttons at its two ends.
void TopPanel::layOutArrows(Label* title, int index) {
    _captionLayout->setContentSize({title->getWidth() + 2 * getHeight(), getHeight()});
    _captionLayout->setTouchEnabled(true);
    pin(_captionLayout, title);
    pin(_captionLayout, createArrowButton("personal_plan/arrow_back.png", "caption_previous", index - 1), Anchor::Left);
    pin(_captionLayout, createArrowButton("personal_plan/arrow_next.png", "caption_next", index + 1), Anchor::Right);
}

// At either end of the captions the target does not exist, as with -1 from the first caption or 3
// from the last of three. The button is still made, pale and disabled, so the title keeps its
// place.
Widget* TopPanel::createArrowButton(const std::string& file, const std::string& name, int target) {
    const bool exists = target >= 0 && target < std::ssize(_captions);
    Widget* button = named(name, CustomWidgets::createWidget({getHeight(), getHeight()}));
    pin(button, picture(file, getHeight() * kSideArrowHeight, exists ? kIconColor : QVColor::getPaleBlue()));
    button->onTap([this, target] { switchToCaption(target); });
    button->setEnabled(exists);
    return button;
}

// The list is a child of the screen and not of this panel, so the choice is wrapped by guarded
// with the panel as its owner. The list gets a copy of the captions as they are now.
void TopPanel::openCaptionList(Node* arrow) {
    if (!_currentLayer) return;
    const CaptionList::OnChoice onChoice = guarded(this, [this](int index) { switchToCaption(index); });
    _currentLayer->addChild(createInitialized<CaptionList>(this, _captions, arrow, onChoice), kCaptionListZOrder);
}

// The open list works on its own copy of the captions, so an index from it can be past the end if
// the panel has been given fewer since; such a choice is dropped. The marks change before the
// callback runs, so that captions set by the callback keep their own marks, and the redraw comes
// last to show whatever it changed.
void TopPanel::switchToCaption(int index) {
    if (index >= std::ssize(_captions)) return;
    for (CaptionParams& caption : _captions) caption.isCurrent = &caption == &_captions[index];
    // A copy, since the callback may set new captions.
    if (const Callback callback = _captions[index].callback) callback();
    forceUpdateCurrentCaption();
}

// The name identifies the kind of button: a child that already has it is removed first, together
// with its icon and tap handler.
Widget* TopPanel::addButton(const std::string& name, float x, Callback onPress) {
    removeChildByName(name);
    Widget* button = named(name, CustomWidgets::createWidget({getHeight(), getHeight()}));
    button->onTap(std::move(onPress));
    return place(this, button, Anchor::BottomLeft, {x, 0});
}

// In a panel 1000 wide and 100 high this is 900. The close, right and like buttons all use it
// under different names, so adding one does not remove another and they would share the same spot.
float TopPanel::rightButtonX() const {
    return getWidth() - getHeight();
}

// The screen is looked up at the press, so a button may be added before setCurrentLayer is called.
void TopPanel::pressBack() {
    if (_currentLayer) _currentLayer->back();
}

TopPanel* TopPanel::addBackButton(bool cross) {
    Widget* button = addButton(kBackButton, 0, [this] { pressBack(); });
    // The cross sits around the middle of its button, while the arrow keeps a fixed indent from
    // the panel's edge.
    addMirroredIcon(button, cross ? "cross_thin.png" : "nextArrow.png", "back",
                    cross ? button->getWidth() / 2 : plainDp(kIconSideIndent));
    if (Node* search = getChildByName(kSearchButton)) {
        search->setPositionX(search->getPositionX() + getHeight() * kSecondButtonOffset);
    }
    return this;
}

TopPanel* TopPanel::addCloseBtn() {
    Widget* button = addButton("top_panel_close_btn", rightButtonX(), [this] { pressBack(); });
    addMirroredIcon(button, "cross_white.png", "close", plainDp(kIconSideIndent));
    return this;
}

TopPanel* TopPanel::addBurgerMenuButton(Color color) {
    // The press goes straight to SceneManager, so this button works without a current layer.
    Widget* button = addButton("top_panel_burger_menu", 0, SceneManager::forceOpenBurgerMenu);
    Sprite* icon = pin(button, named("menu", picture("burger_menu/10_menu.png")));
    icon->setScale(plainDp(0.5f));
    icon->setColor(color);
    if (Node* search = getChildByName(kSearchButton)) search->setPositionX(getHeight() * kSecondButtonOffset);
    return this;
}

TopPanel* TopPanel::addSearchButton(Callback onPress, const std::string& file, float iconScale) {
    // Beside a back button in a panel 100 high, the search button starts at x = 75. The two
    // squares overlap by 25.
    const float x = getChildByName(kBackButton) ? getHeight() * kSecondButtonOffset : 0;
    Widget* button = addButton(kSearchButton, x, std::move(onPress));
    pin(button, named("search", picture(file, getHeight() * iconScale, kIconColor)));
    return this;
}

TopPanel* TopPanel::addRightButton(Callback onPress, const std::string& file, float iconScale, Color color) {
    Widget* button = addButton("top_panel_right_button", rightButtonX(), std::move(onPress));
    pin(button, named("right", picture(file, getHeight() * iconScale, color)));
    return this;
}

// The button's tag holds the state, 1 for liked and 0 for not. The empty heart stays in place, and
// the full one lies over it and only changes its opacity. Any state other than Yes starts as not
// liked.
TopPanel* TopPanel::addLikeButton(ZorvicStructs::SyncParameterState state, std::function<void(bool liked)> onChange) {
    Widget* button = addButton("top_panel_like_btn", rightButtonX(), {});
    const auto addHeart = [&](const char* file) {
        return pin(button, picture(file, getHeight() * kHeartHeight, kIconColor), Anchor::Right,
                   {-plainDp(kIconSideIndent), 0});
    };
    addHeart("heartEmpty.png")->setName("like");
    Sprite* heart = addHeart("heart.png");
    const bool isLiked = state == ZorvicStructs::SyncParameterState::Yes;
    heart->setOpacity(isLiked ? 255 : 0);
    button->setTag(isLiked);

    button->onTap([button, heart, onChange = std::move(onChange)] {
        // Returning here, before the tag and the heart change, keeps the old state for a tap made
        // offline.
        if (!ConnectionStatusHelper::isInternetConnected()) {
            return HintPopup::showAutocloseHintWithSubtitle(tr("cant_add_to_favorite"));
        }
        const bool liked = button->getTag() == 0;
        onChange(liked);
        button->setTag(liked);
        // A quick second tap would otherwise leave two fades running on the same heart, one
        // towards 255 and one towards 0.
        heart->stopAllActions();
        heart->runAction(act::fadeTo(kHeartFadeSeconds, liked ? 255 : 0));
    });
    return this;
}

}  // namespace zorvic
