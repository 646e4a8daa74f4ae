#pragma once

#include "engine/scene/node.h"
#include "hosts/common/java_side.h"

namespace zorvic {

// A native alert as the window and the driver's pictures show it: a card with a title, a message and buttons over the
// dimmed stage. It takes every touch. The scene owns it.
class AlertView : public Node {
public:
    using OnAnswer = std::function<void(int code)>;

    static AlertView* create(const JavaSide::Alert& alert, OnAnswer onAnswer);
    bool init(const JavaSide::Alert& alert, OnAnswer onAnswer);

private:
    using Node::init;

    float dp(float points) const { return std::round(points * _pixelsPerPoint); }
    Node* createText(const std::string& text, const char* font, float size, Color color, float width) const;
    Node* createButtons(const std::vector<JavaSide::Alert::Button>& buttons, float width);
    Node* createButton(const JavaSide::Alert::Button& button, bool main, float width);
    Node* createCard(const std::vector<Node*>& rows, float rowWidth) const;

    OnAnswer _onAnswer;
    float _pixelsPerPoint = 1;
};

}  // namespace zorvic
