/*
 * Turns styled texts into labels and arranges them in lines or beside an icon. For two styles in
 * one paragraph, `flow` breaks each run into labels that fit the lines, the second run going on in
 * the line where the first stopped, and `createBlock` then places the lines and sets the height.
 * The `TextString` overloads convert their texts with `runOf` and pass them to the `TextRun` ones,
 * so the layout is written once.
 */
#include "ui/widgets/factory/texts.h"

#include "base/utf8.h"
#include "ui/toolkit.h"

namespace zorvic::CustomWidgets {
namespace {

using Line = std::vector<Node*>;

// The size of a `TextString` goes through plainDp here, while that of a `TextRun` is already in
// pixels and must not be converted again.
TextRun runOf(const TextString& text) {
    return {text.text, text.fontName, plainDp(text.size), text.color};
}
Label* labelOf(const TextRun& run) {
    return makeLabel(run.text, run.font, run.size, run.color);
}

float widthOf(const Line& line) {
    float width = 0;
    for (const Node* piece : line) width += piece->getWidth();
    return width;
}

// Keeps as many characters as fit, one at the least, and returns the others.
std::string cutInsideWord(Label* label, const std::string& text, float room) {
    // `kept` stays one character behind `end` and catches up only when the longer text has fitted.
    // If "ab" fits and "abc" does not, the loop stops with 2, the label keeps "ab" and the rest of
    // the text is returned.
    size_t kept = 0;
    for (size_t end = 0; end < text.size(); kept = end) {
        // Moves `end` past a whole character, so one of several bytes is not split.
        utf8::next(text, end);
        label->setString(text.substr(0, end));
        // The first character is accepted even when it is too wide. Without that nothing would be
        // used up and `flow` would not end.
        if (kept > 0 && label->getWidth() > room) break;
    }
    // After a break the label still holds the character that was too many.
    label->setString(text.substr(0, kept));
    return text.substr(kept);
}

// Goes on in the last line. A word is cut only where a whole line is too short for it.
void flow(std::vector<Line>& lines, TextRun run, float width) {
    // Each pass puts what fits into the last line and opens another for the rest.
    while (true) {
        Line& line = lines.back();
        const float room = width - widthOf(line);
        Label* label = labelOf(run);
        std::string rest = label->getWidth() > room ? Utils::fixLabel(label, static_cast<int>(room), true) : "";
        // Nothing fitted although the line was empty, so a new line would not help and the word
        // itself must be cut.
        if (line.empty() && rest == run.text) rest = cutInsideWord(label, run.text, room);
        // On a line already begun, a label left empty is dropped and its word goes to the next
        // line. On an empty line it is kept, so every line has at least one piece, which the
        // placing of the button after the last line relies on.
        if (line.empty() || !label->getString().empty()) line.push_back(label);

        // The space at a break is dropped, or the next line would begin with it.
        run.text = rest.starts_with(' ') ? rest.substr(1) : rest;
        if (run.text.empty()) return;
        // May move the lines in memory, so `line` must not be used after this.
        lines.emplace_back();
    }
}

std::vector<Line> flowBoth(float width, const TextRun& first, const TextRun& second) {
    // Starts with one empty line because `flow` writes into the last. An empty first run is
    // skipped, or it would leave an empty label at the start.
    std::vector<Line> lines(1);
    if (!first.text.empty()) flow(lines, first, width);
    flow(lines, second, width);
    return lines;
}

// The labels become the block's own children, so that its owner can reach each of them.
Layout* createBlock(float width, const std::vector<Line>& lines, Align align = Align::Left) {
    Layout* block = Layout::create({width, 0});
    float top = 0;
    for (const Line& line : lines) {
        float height = 0;
        // The tallest piece sets the line's height, and smaller ones are centred against it.
        for (const Node* piece : line) height = std::max(height, piece->getHeight());
        Vec2 next{align == Align::Center ? (width - widthOf(line)) / 2 : 0, top - height / 2};
        for (Node* piece : line) next.x += place(block, piece, Anchor::Left, next)->getWidth();
        top -= height;
    }
    liftIntoHeight(block, -top);
    return block;
}

}  // namespace

Label* createLabelWithTextString(const std::string& id, Vec2 anchor) {
    return createLabelWithTextString(TextStringsManager::getInstance()->getTextString(id), anchor);
}

Label* createLabelWithTextString(const TextString& text, Vec2 anchor) {
    Label* label = labelOf(runOf(text));
    label->setAnchorPoint(anchor);
    return label;
}

Layout* createBothBoldNormalLabels(float width, const TextRun& first, const TextRun& second) {
    return createBlock(width, flowBoth(width, first, second));
}

Layout* createBothBoldNormalLabels(float width, const TextString& first, const TextString& second) {
    return createBothBoldNormalLabels(width, runOf(first), runOf(second));
}

Layout* createBothBoldNormalLabelsWithCenterAlignment(float width, const TextRun& first, const TextRun& second,
                                                      Widget* button) {
    constexpr float kButtonShareOfLine = 0.9f;
    const std::vector<Line> lines = flowBoth(width, first, second);
    Layout* block = createBlock(width, lines, Align::Center);
    const Line& last = lines.back();
    // The button's side is 0.9 of the first label's height: 36 for 40. The labels are measured
    // after `createBlock` has placed and lifted them, so the position is in the block's space. The
    // button has no part in centring the line, and beside a full line it lies beyond `width`.
    const float side = kButtonShareOfLine * last.front()->getHeight();
    button->setContentSize({side, side});
    button->setPosition(rightOf(last.back()) + plainDp(12), middleOf(last.front()));
    return block;
}

Layout* createBoldNormalLabelWithLeftAlignment(float width, const std::string& bold, const std::string& normal,
                                               float fontSize, Color color) {
    return createBothBoldNormalLabels(width, TextRun{bold, QVFontName::getBoldSystem(), fontSize, color},
                                      TextRun{normal, QVFontName::getRegularSystem(), fontSize, color});
}

Layout* createBoldNormalLabelWithLeftAlignment(float width, const std::string& bold,
                                               const std::vector<std::string>& parts, float fontSize, Color color) {
    // At least one line, so the bold text has a place when there are no parts. With two parts the
    // first line holds the bold text and part 0, the second part 1.
    std::vector<Line> lines(std::max<size_t>(parts.size(), 1));
    lines.front().push_back(boldLabel(bold, fontSize, color));
    for (size_t index = 0; index < parts.size(); ++index) {
        lines[index].push_back(regularLabel(parts[index], fontSize, color));
    }
    return createBlock(width, lines);
}

void addCenterIconAndLabel(Node* node, const std::string& icon, const TextRun& caption, float iconHeight,
                           const std::string& iconName, const std::string& labelName, bool iconLeft, float gap) {
    Sprite* sprite = named(iconName, picture(icon, node->getHeight() * iconHeight));
    Label* label = named(labelName, labelOf(caption));
    // The free space on each side of the group. In a node 300 wide, an icon of 40, a gap of 10 and
    // a label of 150 leave 50: the icon takes 50 to 90 and the label 100 to 250. A group wider
    // than the node gives a negative margin and sticks out equally at both ends.
    const float margin = (node->getWidth() - sprite->getScaledSize().width - gap - label->getWidth()) / 2;
    // The sign mirrors the layout: each item is pinned to its own side and moved inwards by the
    // margin.
    const float inwards = iconLeft ? margin : -margin;
    pin(node, sprite, iconLeft ? Anchor::Left : Anchor::Right, {inwards, 0});
    pin(node, label, iconLeft ? Anchor::Right : Anchor::Left, {-inwards, 0});
}

void addCenterIconAndLabel(Node* node, const std::string& icon, const TextString& caption, float iconHeight,
                           const std::string& iconName, const std::string& labelName) {
    addCenterIconAndLabel(node, icon, runOf(caption), iconHeight, iconName, labelName, true, plainDp(10));
}

void addLeftIconAndLabel(Node* button, const std::string& icon, const TextRun& caption, float iconHeight,
                         const std::string& iconName, const std::string& labelName) {
    const float side = button->getHeight();
    place(button, named(iconName, picture(icon, side * iconHeight)), Anchor::Center, {side / 2, side / 2});
    // Half the icon's square to the right of the middle is the centre of what remains: on a button
    // of 300 by 60 that is 180, midway between 60 and 300.
    pin(button, named(labelName, labelOf(caption)), Anchor::Center, {side / 2, 0});
}

void addLeftIconAndLabel(Node* button, const std::string& icon, const TextString& caption, float iconHeight,
                         const std::string& iconName, const std::string& labelName) {
    addLeftIconAndLabel(button, icon, runOf(caption), iconHeight, iconName, labelName);
}

}  // namespace zorvic::CustomWidgets
