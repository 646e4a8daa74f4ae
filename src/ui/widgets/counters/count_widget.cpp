/*
 * Shows a value as two digit labels, each in its own cell over its own background. init fixes the
 * sizes, builds the cells and then puts in the first digits. updateValue turns a new value into
 * two characters and rolls them in: the old label rises out of the cell while a new one follows
 * from below. A tag marks the current digit of a cell, which is how the next update finds it.
 */
#include "ui/widgets/counters/count_widget.h"

#include "base/format.h"
#include "engine/render/nine_patch.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr int kCurrentDigitTag = 8341;
constexpr float kWidthPerHeight = 1.5f;
// Two cells take 96% of the width, which leaves a gap of 4% between them.
constexpr float kCellShareOfWidth = 0.48f;
constexpr float kDigitShareOfHeight = 0.9f;
constexpr float kRollSeconds = 0.4f;
constexpr float kFadeDelay = 2;
constexpr float kFadeSeconds = 1;

// This one background is a plain shape, which needs a colour.
constexpr const char* kPlainBackground = "whiteBtn.png";
constexpr Color kPlainBackgroundColor{211, 73, 78};

// Pads with a zero, so 7 becomes "07" and both characters can be read. Values should lie between 0
// and 99.
std::string twoDigits(int value) {
    return formatText("%02d", value);
}

// The smallest whole size at which a line is that high.
float fontSizeForHeight(float height) {
    constexpr float kSampleSize = 100;
    return std::ceil(kSampleSize * height / std::max(1.f, regularLabel("0", kSampleSize)->getHeight()));
}

Node* createCellBackground(const std::string& file, Size size) {
    if (file != kPlainBackground) {
        Sprite* sprite = picture(file);
        stretchTo(sprite, size);
        return sprite;
    }
    NinePatch* shape = NinePatch::create(file);
    shape->setContentSize(size);
    shape->setColor(kPlainBackgroundColor);
    return shape;
}

}  // namespace

CountWidget* CountWidget::create(float height, int value, const std::string& background, Color digitColor) {
    return createInitialized<CountWidget>(height, value, background, digitColor);
}

bool CountWidget::init(float height, int value, const std::string& background, Color digitColor) {
    _digitColor = digitColor;
    _fontSize = fontSizeForHeight(height * kDigitShareOfHeight);
    // Must come before addCell, which takes the cell's size from the widget's.
    setContentSize({height * kWidthPerHeight, height});
    _leftCell = addCell(Anchor::Left, background);
    _rightCell = addCell(Anchor::Right, background);

    const std::string digits = twoDigits(value);
    addDigit(_leftCell, digits[0]);
    addDigit(_rightCell, digits[1]);
    return true;
}

Node* CountWidget::addCell(Vec2 side, const std::string& background) {
    Node* cell = pin(this, Layout::create({getWidth() * kCellShareOfWidth, getHeight()}), side);
    pin(cell, createCellBackground(background, cell->getContentSize()));
    return cell;
}

Node* CountWidget::addDigit(Node* cell, char digit) const {
    Label* label = pin(cell, regularLabel({digit}, _fontSize, _digitColor));
    label->setTag(kCurrentDigitTag);
    return label;
}

void CountWidget::updateValue(int value, bool fade) {
    const std::string digits = twoDigits(value);
    const auto* leftDigit = static_cast<Label*>(_leftCell->getChildByTag(kCurrentDigitTag));
    // The left digit rolls only when it differs, but the right one rolls on each call, even to the
    // same digit.
    if (leftDigit->getString()[0] != digits[0]) roll(_leftCell, digits[0]);
    roll(_rightCell, digits[1]);
    if (fade) Utils::runActionRecursive(this, act::sequence({act::delay(kFadeDelay), act::fadeOut(kFadeSeconds)}));
}

void CountWidget::roll(Node* cell, char digit) const {
    const Action rise = act::easeExponentialOut(act::moveBy(kRollSeconds, {0, cell->getHeight()}));
    Node* leaving = cell->getChildByTag(kCurrentDigitTag);
    // Without its tag the leaving label can't be mistaken for the current digit if another update
    // comes during the roll.
    leaving->setTag(kNoTag);
    leaving->runAction(act::sequence({rise, act::removeSelf()}));

    Node* coming = addDigit(cell, digit);
    // Starts one cell height below its resting place: in a cell 60 high it moves from -30 to 30,
    // the middle.
    coming->setPositionY(-cell->getHeight() / 2);
    coming->runAction(rise);
}

}  // namespace zorvic
