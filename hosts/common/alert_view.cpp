#include "hosts/common/alert_view.h"

#include "engine/render/color_layer.h"
#include "engine/render/rounded_box.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"

namespace zorvic {
namespace {

constexpr const char* kRegular = "fonts/MuseoSansCyrl-500.ttf";
constexpr const char* kBold = "fonts/MuseoSansCyrl-700.ttf";

constexpr Color kShade{16, 22, 32, 140}, kTitleColor{28, 34, 44}, kMessageColor{84, 92, 106};
constexpr Color kAccent{10, 123, 209}, kQuiet{238, 241, 245};
constexpr int kPressedOpacity = 170;

// In points, of which the stage is at least this many wide and high.
constexpr float kShorterSide = 360, kLongerSide = 640;
constexpr float kRowWidth = 260, kPadding = 22, kGap = 10, kCardRadius = 20;
constexpr float kButtonHeight = 44, kButtonRadius = 12, kTitleSize = 18, kTextSize = 15;

// Shrinks the node if it is larger than `room`.
void fitInto(Node* node, Size room) {
    node->setScale(std::min({1.f, room.width / node->getWidth(), room.height / node->getHeight()}));
}

}  // namespace

AlertView* AlertView::create(const JavaSide::Alert& alert, OnAnswer onAnswer) {
    return createInitialized<AlertView>(alert, std::move(onAnswer));
}

bool AlertView::init(const JavaSide::Alert& alert, OnAnswer onAnswer) {
    const Size stage = Stage::visibleSize();
    const auto [shorter, longer] = std::minmax(stage.width, stage.height);
    _pixelsPerPoint = std::min(shorter / kShorterSide, longer / kLongerSide);
    _onAnswer = std::move(onAnswer);
    setContentSize(stage);
    addChild(ColorLayer::create(kShade));
    addTouchListener({.onBegan = [](const Touch&) { return true; }});

    const float width = dp(kRowWidth);
    std::vector<Node*> rows;
    if (!alert.title.empty()) rows.push_back(createText(alert.title, kBold, kTitleSize, kTitleColor, width));
    if (!alert.message.empty()) rows.push_back(createText(alert.message, kRegular, kTextSize, kMessageColor, width));
    rows.push_back(createButtons(alert.buttons, width));

    Node* card = createCard(rows, width);
    fitInto(card, {stage.width, stage.height - dp(kPadding)});
    card->setPosition(stage.center());
    addChild(card);
    return true;
}

Node* AlertView::createText(const std::string& text, const char* font, float size, Color color, float width) const {
    Label* label = Label::create(text, font, dp(size), {width, 0}, TextAlign::Center);
    label->setTextColor(color);
    return label;
}

// Two buttons stand side by side; any other number are stacked, the confirming one on top.
Node* AlertView::createButtons(const std::vector<JavaSide::Alert::Button>& buttons, float width) {
    const bool paired = buttons.size() == 2;
    const float buttonWidth = paired ? (width - dp(kGap)) / 2 : width;
    const Vec2 step = paired ? Vec2(buttonWidth + dp(kGap), 0) : Vec2(0, dp(kButtonHeight + kGap));
    Node* group = Node::create();
    group->setContentSize({width, dp(kButtonHeight + kGap) * (paired ? 1 : buttons.size())});
    for (size_t i = 0; i < buttons.size(); ++i) {
        Node* button = createButton(buttons[i], i + 1 == buttons.size(), buttonWidth);
        button->setPosition(button->getContentSize().center() + step * i);
        group->addChild(button);
    }
    return group;
}

Node* AlertView::createButton(const JavaSide::Alert::Button& button, bool main, float width) {
    Node* box = RoundedBox::create({width, dp(kButtonHeight)}, dp(kButtonRadius), main ? kAccent : kQuiet);
    Node* caption = createText(button.caption, kBold, kTextSize, main ? Color::White : kTitleColor, 0);
    fitInto(caption, {width - 2 * dp(kGap), box->getHeight()});
    caption->setPosition(box->getContentSize().center());
    box->addChild(caption);

    const auto show = [box](bool pressed) {
        box->setOpacity(pressed ? kPressedOpacity : UINT8_MAX);
        return pressed;
    };
    const auto follow = [box, show](const Touch& touch) { return show(box->getWorldBox().contains(touch.location)); };
    box->addTouchListener({.onBegan = follow,
                           .onMoved = follow,
                           .onEnded =
                               [this, follow, code = button.code](const Touch& touch) {
                                   if (follow(touch)) _onAnswer(code);
                               },
                           .onCancelled = [show](const Touch*) { show(false); }});
    return box;
}

Node* AlertView::createCard(const std::vector<Node*>& rows, float rowWidth) const {
    float height = 2 * dp(kPadding) - dp(kGap);
    for (const Node* row : rows) height += row->getHeight() + dp(kGap);
    Node* card = RoundedBox::create({rowWidth + 2 * dp(kPadding), height}, dp(kCardRadius), Color::White);
    float top = height - dp(kPadding);
    for (Node* row : rows) {
        row->setAnchorPoint(Anchor::TopLeft);
        row->setPosition(dp(kPadding), top);
        card->addChild(row);
        top -= row->getHeight() + dp(kGap);
    }
    return card;
}

}  // namespace zorvic
