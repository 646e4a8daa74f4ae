#pragma once

#include "engine/widgets/layout.h"

namespace zorvic {

class ColorButton;

// One card at a time, which the learner answers by dragging it aside or with the buttons under it. UI thread.
class SwypeCardLayout : public Layout {
public:
    struct CardAction {
        // Whether the card leaves. The callback runs either way, and may show the next card.
        bool allowed = true;
        std::function<void()> callback;
    };

    static SwypeCardLayout* create();
    bool init() override;
    void setContentSize(Size size) override;

    // A button is invisible and disabled until it is set.
    void setLeftButton(const std::string& text, Color color);
    void setRightButton(const std::string& text, Color color);
    void setNextButton(const std::string& text, Color color);

    // The content, which may be null, is centred on a new card.
    void showCard(Node* content, CardAction left, CardAction right, CardAction next, bool fadeIn);
    // Null from an allowed action until the next showCard.
    Node* getCard() const { return _card; }
    Size getCardSize() const;

    // Each says whether it was allowed; false without a card.
    bool moveLeft();
    bool moveRight();
    bool next();
    void moveCenter();

private:
    ColorButton* addButton(Vec2 anchor, bool (SwypeCardLayout::*action)());
    Vec2 restPosition() const;
    void updateCard();
    // From -1 at the left edge to 1 at the right.
    float cardOffset() const;
    void touchCallback(TouchEvent event);
    void dragCard(float distance);
    void dropCard();
    bool flyOff(CardAction action, float direction);

    ColorButton* _leftButton = nullptr;
    ColorButton* _rightButton = nullptr;
    ColorButton* _nextButton = nullptr;
    Node* _card = nullptr;
    CardAction _left;
    CardAction _right;
    CardAction _next;
    Vec2 _lastTouch;
};

}  // namespace zorvic
