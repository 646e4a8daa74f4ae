/*
 * Arranges the video, the result block and the pieces in one scrolling column. Whatever changes a
 * height ends in `updateContent`, which sizes the column and places its parts. Scrolling moves
 * only the result block, through `updateResultLayoutPosition`.
 */
#include "features/video_exercises/practice/work_area.h"

#include "engine/render/gradient_layer.h"
#include "features/video_exercises/practice/phrase_result_block.h"
#include "ui/task/task_zorvic_scroll_view.h"
#include "ui/toolkit.h"

namespace zorvic {

WorkArea* WorkArea::create(float width, Node* video) {
    return createInitialized<WorkArea>(width, video);
}

bool WorkArea::init(float width, Node* video) {
    setContentSize({width, 0});
    setBackgroundColor(Color::White);
    GradientLayer* fade = GradientLayer::create(Color::White.withAlpha(0), Color::White);
    fade->setContentSize({width, indent()});
    addFixedChild(fade);

    _video = pin(this, video);
    _pieceView = pin(this, TaskZorvicScrollView::create(), Anchor::BottomLeft);
    _pieceView->horizontalAlignment = TaskZorvicScrollView::HorizontalAlignment::Center;
    _pieceView->setContentSize({width, 0});
    _pieceView->setTopBottomVisible(false);
    // It always gets the height that it needs, and leaves scrolling to this view.
    _pieceView->setTouchEnabled(false);

    _resultBlock = PhraseResultBlock::create(width, [this] { updateContent(); });
    // Drawn above the video and the pieces, which pass under it while scrolling.
    addChild(_resultBlock, 1);
    onScroll([this](Event) { updateResultLayoutPosition(); });
    return true;
}

void WorkArea::setHeight(float height) {
    setContentSize({getWidth(), height});
    updateContent();
}

void WorkArea::showPieces(std::vector<Node*> pieces) {
    _pieceView->setNodes(std::move(pieces));
    updateContent();
    jumpToTop();
}

void WorkArea::removePiece(Node* piece) {
    _pieceView->removeNode(piece);
    updateContent();
}

void WorkArea::setActionRow(Node* row) {
    // Null takes the row away. The scene passes it when it leaves a solved phrase.
    removeChild(std::exchange(_actionRow, row));
    addChild(row);
    updateContent();
}

void WorkArea::updateContent() {
    // Without a height of its own, the piece view's content is just as high as its lines.
    _pieceView->setContentSize({getWidth(), 0});
    const float needed =
        std::max(_pieceView->getInnerContainerSize().height, _actionRow ? indent(2) + _actionRow->getHeight() : 0);
    const float headHeight = _video->getHeight() + _resultBlock->getHeight();
    // With a height of 700 and a head of 350, pieces 300 high get a room of 350 and nothing
    // scrolls. Pieces 500 high make the column 850 high and turn scrolling on.
    const float room = std::max(needed, getHeight() - headHeight);

    setTouchEnabled(needed > getHeight() - headHeight);
    setInnerContainerSize({getWidth(), headHeight + room});
    moveTo(_video, Anchor::TopLeft, {0, headHeight + room});
    _pieceView->setContentSize({getWidth(), room});
    if (_actionRow) moveTo(_actionRow, Anchor::Top, {getWidth() / 2, room - indent(2)});
    updateResultLayoutPosition();
}

void WorkArea::updateResultLayoutPosition() {
    // The block sits under the video until that edge scrolls out of view, then sticks to the top.
    // In a view 700 high over a column of 1000 with a video of 200, it is at 800 at first;
    // scrolled to the end, the visible top is 700, and the block stays there.
    const float topEdge = getHeight() - getInnerContainerPosition().y;
    moveTo(_resultBlock, Anchor::TopLeft, {0, std::min(bottomOf(_video), topEdge)});
}

}  // namespace zorvic
