#pragma once

#include <span>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace zorvic {

// The board of an exercise's pieces: it shuffles them, breaks them into lines, and scrolls when the lines do not fit.
// It owns the pieces. Set the fields and the size before giving it any. UI thread.
class TaskZorvicScrollView : public ScrollView {
public:
    enum class HorizontalAlignment { Left, Center };
    enum class VerticalAlignment { Top, Center, Bottom };
    using Line = std::vector<Node*>;

    TaskZorvicScrollView();
    static TaskZorvicScrollView* create();

    // A long phrase is shuffled by halves, so that its beginning is not lost among the rest.
    void setNodes(std::vector<Node*> pieces);
    void setLines(std::vector<Line> lines);
    const std::vector<Line>& getLines() const { return _lines; }
    // Leaves a gap, since pieces that moved would slip from under the finger.
    void removeNode(Node* piece);
    void resetScroll();

    void updatePositionY();
    void setContentSize(Size size) override;
    // The white fades along the two edges.
    void setTopBottomVisible(bool visible);
    static float calculateMaxHeightInLine(const Line& line);

    // Between lines, and at the edges.
    float spacing;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Bottom;
    // With bottom alignment: stay above the safe area's inset, and stand higher when there is room.
    bool useBottomInset = false;
    bool liftWhenFits = false;
    bool shuffleEnabled = true;
    // Lines are broken by width unless this is above 0.
    int maxNodesInLine = -1;

private:
    std::vector<Line> breakIntoLines(const std::vector<Node*>& pieces) const;
    float linesHeight() const;
    void stackFromTop();
    void stackFromBottom();

    std::vector<Line> _lines;
    Node* _topFade;
    Node* _bottomFade;
};

// Shuffles until the first or the last piece is another. Fewer than two stay as they are.
void randomize(std::span<Node*> pieces);

}  // namespace zorvic
