/*
 * Builds a message box from a set of optional parts. The static show functions pack their
 * arguments into HintParams, create stores them before init, and showContent turns them into a
 * single column, with null standing for each part left out. Widths are settled first, since
 * wrapping decides the heights, and the heights then decide whether the text must scroll.
 */
#include "ui/widgets/hint_popup.h"

#include "ui/navigation/scene_manager.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kAutocloseSeconds = 5;

// Design points.
constexpr float kMaxTextWidth = 520;
constexpr float kMaxHeight = 700;
constexpr float kMinButtonWidth = 300;
constexpr float kPictureWidth = 175;

float gap() {
    return plainDp(20);
}

Label* labelOrNone(const std::string& text, const std::string& font, float size) {
    return text.empty() ? nullptr : makeLabel(text, font, size, QVColor::getSlate());
}

float widthOf(const Node* node) {
    // Rounded up, so that a label wrapped at its own measured width is not a fraction too narrow
    // for its line.
    return node ? std::ceil(node->getScaledSize().width) : 0;
}

float heightWithGaps(const std::vector<Node*>& column) {
    // Starts with the gap above the column; each node present then adds its height and the gap
    // below it. Nodes of 100 and 50 with gaps of 20 make 210.
    float height = gap();
    for (const Node* node : column) height += node ? node->getScaledSize().height + gap() : 0;
    return height;
}

// A view that shows the text less `excess` of its height, and at least one line.
Node* scrolling(Label* text, float excess) {
    // A text 600 high with an excess of 150 gets a view of 450.
    const Size size{text->getWidth(), std::max(text->getHeight() - excess, text->getLineHeight())};
    ScrollView* view = Utils::createScrollView(ScrollView::Direction::Vertical, size);
    view->setBounceEnabled(false);
    stackDown(view, {text});
    view->jumpToTop();
    return view;
}

}  // namespace

HintPopup* HintPopup::create(HintParams params) {
    HintPopup* popup = autorelease(new HintPopup);
    popup->_params = std::move(params);
    return popup->init() ? popup : nullptr;
}

void HintPopup::showHint(HintParams params) {
    SceneManager::showPopup(create(std::move(params)));
}

void HintPopup::showHint(const std::string& title, const std::string& text, Callback onClose,
                         const std::string& buttonText, bool showPicture) {
    showHint({.title = title,
              .text = text,
              .close_callback = std::move(onClose),
              .btn_text = buttonText,
              .show_picture = showPicture});
}

void HintPopup::showHint(const std::string& title, const std::string& text, const std::string& buttonText,
                         Callback onButton, const std::string& closeButtonText) {
    showHint({.title = title,
              .text = text,
              .btn_callback = std::move(onButton),
              .btn_text = buttonText,
              .close_btn_text = closeButtonText});
}

void HintPopup::showAutocloseHint(const std::string& title, const std::string& text, Callback onClose,
                                  const std::string& buttonText, bool showPicture) {
    showHint({.title = title,
              .text = text,
              .close_callback = std::move(onClose),
              .btn_text = buttonText,
              .show_picture = showPicture,
              .autoclose = true});
}

void HintPopup::showContent() {
    Label* title = labelOrNone(_params.title, QVFontName::getBoldSystem(), QVFontSize::getM());
    Label* text = labelOrNone(_params.text, QVFontName::getRegularSystem(), QVFontSize::getS());
    // A title alone may be wider than a text, as far as the screen allows.
    const float widthLimit = text ? dp(kMaxTextWidth) : visibleWidth() - 4 * gap();
    // The wider label sets the width up to the limit: a title of 300 and a text of 900 under a
    // limit of 520 give 520.
    float width = std::min(std::max(widthOf(title), widthOf(text)), widthLimit);
    for (Label* label : {title, text}) {
        // Wrapping must come before heightWithGaps, because it changes the labels' heights.
        if (label) wrapped(label, width, TextAlign::Center);
    }

    Node* mascot = _params.show_picture ? pictureOfWidth("mascot_finished.png", dp(kPictureWidth)) : nullptr;
    const bool hasButton = !_params.btn_text.empty() || !_params.close_btn_text.empty();
    // Widened only after the wrapping, so the labels keep their own line width: a text 200 wide
    // above a button stays wrapped at 200 in a column of 300.
    width = std::max({width, widthOf(mascot), hasButton ? dp(kMinButtonWidth) : 0});

    // The order here is the order on screen from top to bottom. The second button gets an empty
    // callback, so a tap on it just closes the popup.
    std::vector<Node*> column{mascot, title, text, createButton(_params.btn_text, width, _params.btn_callback),
                              createButton(_params.close_btn_text, width, {})};
    const float excess = heightWithGaps(column) - dp(kMaxHeight);
    // Only the text gives way when the column is too tall; a column of 850 against 700 takes 150
    // from it, while the picture, title and buttons keep their full height.
    if (text && excess > 0) std::ranges::replace(column, text, scrolling(text, excess));
    layOutColumn(column, width);

    // Assigned only when given, so that an empty parameter does not wipe out a callback already
    // set on the popup.
    if (_params.close_callback) close_callback = _params.close_callback;
    if (_params.autoclose) runAction(act::after(kAutocloseSeconds, [this] { closePopUp(); }));
}

Node* HintPopup::createButton(const std::string& text, float width, Callback onTap) {
    if (text.empty()) return nullptr;
    ColorButton* button = ColorButton::createWithOption({width, QVSizes::getDefaultBtnHeight()},
                                                        ColorButton::filled(text, QVColor::getTurtleGreen()));
    button->onTap(guarded(this, [this, onTap] {
        // The buttons are still on screen while the closed popup fades.
        if (!isTouchEnabled()) return;
        if (onTap) onTap();
        closePopUp();
    }));
    return button;
}

void HintPopup::layOutColumn(const std::vector<Node*>& nodes, float width) {
    // The padding supplies the outer gaps that heightWithGaps has already counted.
    Layout* content = padded(column(width, nodes, gap()), gap(), gap());
    setBackgroundContentSize(content->getContentSize());
    addRoundedCorners();
    addToBackground(content);
}

void HintPopup::hitInContentRect() {
    // A touch on the box itself is ignored unless the popup closes by itself; then it counts like
    // a touch outside.
    if (_params.autoclose) hitOutContentRect();
}

void HintPopup::hitOutContentRect() {
    closePopUp();
    // An autoclosing popup leaves the screen at once instead of staying for the fade.
    if (_params.autoclose) removeFromParent();
}

}  // namespace zorvic
