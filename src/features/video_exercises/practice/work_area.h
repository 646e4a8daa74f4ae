#pragma once

#include "engine/widgets/scroll_view.h"

namespace zorvic {

class PhraseResultBlock;
class TaskZorvicScrollView;

// The column of the work screen: the video, the result block, and under them the pieces or a solved phrase's actions.
// It scrolls only when they do not fit, and the result block then stops at the top edge. UI thread.
class WorkArea : public ScrollView {
public:
    // Takes the video over.
    static WorkArea* create(float width, Node* video);
    using ScrollView::init;
    bool init(float width, Node* video);

    PhraseResultBlock* getResultBlock() const { return _resultBlock; }
    void setHeight(float height);
    // In the order of the phrase; they are shuffled.
    void showPieces(std::vector<Node*> pieces);
    void removePiece(Node* piece);
    // Null removes it.
    void setActionRow(Node* row);
    // After a change in the size or place of anything in it.
    void updateContent();

private:
    void updateResultLayoutPosition();

    Node* _video = nullptr;
    PhraseResultBlock* _resultBlock = nullptr;
    TaskZorvicScrollView* _pieceView = nullptr;
    Node* _actionRow = nullptr;
};

}  // namespace zorvic
