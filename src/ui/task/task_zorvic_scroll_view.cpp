/*
 * Breaks a list of pieces into lines and computes where each piece stands in a scrolling
 * container. setNodes may shuffle the list, breaks it by count or width and passes the lines to
 * setLines, which replaces the earlier content, fixes each x and leaves the heights to
 * updatePositionY. That stacks the kept lines and enlarges the container when they need more than
 * the view. Breaks and x are worked out only when pieces arrive, so a later resize just restacks
 * them vertically.
 */
#include "ui/task/task_zorvic_scroll_view.h"

#include <random>

#include "base/random.h"
#include "core/screen/screen_scale.h"
#include "engine/render/gradient_layer.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr int kSeedCount = 1000;
constexpr size_t kFewestShuffledByHalves = 6;
constexpr float kLiftInSpacings = 4;

// Seven pieces are shuffled as the first three and the last four, and each half keeps its own
// pieces.
void shuffle(std::span<Node*> pieces) {
    if (pieces.size() < kFewestShuffledByHalves) return randomize(pieces);
    randomize(pieces.first(pieces.size() / 2));
    randomize(pieces.subspan(pieces.size() / 2));
}

float widthOf(const TaskZorvicScrollView::Line& line) {
    float width = 0;
    for (const Node* piece : line) width += piece->getWidth();
    return width;
}

}  // namespace

// Swaps each place with a random one at or after it, and repeats with a new seed while both ends
// are unchanged. Two pieces therefore end up exchanged. The test compares pointers, so the pieces
// must be distinct.
void randomize(std::span<Node*> pieces) {
    if (pieces.size() < 2) return;
    const Node* first = pieces.front();
    const Node* last = pieces.back();
    while (pieces.front() == first && pieces.back() == last) {
        std::minstd_rand generator(std::max(1, Random::below(kSeedCount)));
        // By remainder: from so small a seed the first number is always low, and scaled it would never move a piece.
        for (size_t index = 0; index + 1 < pieces.size(); ++index) {
            std::swap(pieces[index], pieces[index + generator() % (pieces.size() - index)]);
        }
    }
}

TaskZorvicScrollView::TaskZorvicScrollView()
    : spacing(indent(2)),
      _topFade(GradientLayer::create(Color::White, Color::White.withAlpha(0))),
      _bottomFade(GradientLayer::create(Color::White.withAlpha(0), Color::White)) {
    addFixedChild(_topFade);
    addFixedChild(_bottomFade);
    // Comes after the fades are made, because it resizes them.
    TaskZorvicScrollView::setContentSize({});
}

TaskZorvicScrollView* TaskZorvicScrollView::create() {
    return createInitialized<TaskZorvicScrollView>();
}

void TaskZorvicScrollView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    const Size fade{size.width, spacing / 2};
    _bottomFade->setContentSize(fade);
    _topFade->setContentSize(fade);
    _topFade->setPosition(0, size.height - fade.height);
    // Starts again from the view's height; updatePositionY then enlarges the container if the
    // lines need it.
    setInnerContainerSize(size);
    updatePositionY();
}

void TaskZorvicScrollView::setTopBottomVisible(bool visible) {
    _topFade->setVisible(visible);
    _bottomFade->setVisible(visible);
}

void TaskZorvicScrollView::setNodes(std::vector<Node*> pieces) {
    if (shuffleEnabled) shuffle(pieces);
    setLines(breakIntoLines(pieces));
}

std::vector<TaskZorvicScrollView::Line> TaskZorvicScrollView::breakIntoLines(const std::vector<Node*>& pieces) const {
    // A width of 300 with a spacing of 10 leaves 280, so pieces of 100, 100 and 80 share a line
    // and the next starts another. The first piece of a line is added unchecked, however wide.
    const auto hasRoom = [this](const Line& line, const Node* piece) {
        if (maxNodesInLine > 0) return std::ssize(line) < maxNodesInLine;
        return widthOf(line) + piece->getWidth() <= getWidth() - 2 * spacing;
    };
    std::vector<Line> lines;
    for (Node* piece : pieces) {
        if (lines.empty() || !hasRoom(lines.back(), piece)) lines.emplace_back();
        lines.back().push_back(piece);
    }
    return lines;
}

void TaskZorvicScrollView::setLines(std::vector<Line> lines) {
    resetScroll();
    _lines = std::move(lines);
    // An empty line would still take up a spacing in linesHeight.
    std::erase(_lines, Line());
    for (const Line& line : _lines) {
        float x = horizontalAlignment == HorizontalAlignment::Left ? spacing : (getWidth() - widthOf(line)) / 2;
        for (Node* piece : line) x += place(this, piece, Anchor::BottomLeft, {x, 0})->getWidth();
    }
    updatePositionY();
}

void TaskZorvicScrollView::resetScroll() {
    _lines.clear();
    getInnerContainer()->removeAllChildren();
    setInnerContainerSize(getContentSize());
}

void TaskZorvicScrollView::removeNode(Node* piece) {
    // Read before the piece is removed, as it may not outlive that. A line disappears with its
    // last piece, so this is then the height of the whole line and its spacing.
    const float freedHeight = piece->getHeight() + spacing;
    removeChild(piece);
    for (Line& line : _lines) std::erase(line, piece);
    const bool hasLineGone = std::erase(_lines, Line()) > 0;
    const float contentHeight = getInnerContainerSize().height;
    if (!hasLineGone || contentHeight <= getHeight()) return;
    // stackFromTop never lowers the container's height, so it is lowered here.
    setInnerContainerSize({getWidth(), contentHeight - freedHeight});
    updatePositionY();
}

float TaskZorvicScrollView::calculateMaxHeightInLine(const Line& line) {
    float height = 0;
    for (const Node* piece : line) height = std::max(height, piece->getHeight());
    return height;
}

// With the spacing on both sides of every line.
float TaskZorvicScrollView::linesHeight() const {
    float height = spacing;
    for (const Line& line : _lines) height += calculateMaxHeightInLine(line) + spacing;
    return height;
}

void TaskZorvicScrollView::updatePositionY() {
    verticalAlignment == VerticalAlignment::Bottom ? stackFromBottom() : stackFromTop();
}

void TaskZorvicScrollView::stackFromTop() {
    const float needed = linesHeight();
    const float height = std::max(getInnerContainerSize().height, needed);
    setInnerContainerSize({getWidth(), height});

    // Centring halves the spare height: with 300 available, 110 needed and a spacing of 10, the
    // first line's top is at 195, leaving 105 above and below.
    float top = height - spacing - (verticalAlignment == VerticalAlignment::Center ? (height - needed) / 2 : 0);
    for (const Line& line : _lines) {
        for (Node* piece : line) piece->setPositionY(top - piece->getHeight());
        top -= calculateMaxHeightInLine(line) + spacing;
    }
}

void TaskZorvicScrollView::stackFromBottom() {
    const float inset = useBottomInset ? SafeAreaInsetsHelper::getBottom() : 0;
    const float needed = inset + linesHeight();
    if (needed > getHeight()) setInnerContainerSize({getWidth(), needed});

    const float lift = liftWhenFits ? kLiftInSpacings * spacing : 0;
    // With a spacing of 10 the lift is 40: in a view of 200, lines needing 110 are raised, while
    // those needing 160 stay down, as the sum must be below the view's height.
    float bottom = inset + spacing + (needed + lift < getHeight() ? lift : 0);
    for (auto line = _lines.rbegin(); line != _lines.rend(); ++line) {
        for (Node* piece : *line) piece->setPositionY(bottom);
        bottom += calculateMaxHeightInLine(*line) + spacing;
    }
}

}  // namespace zorvic
