#pragma once

// Operations on labels and on whole subtrees, children before their parent. UI thread.

#include <string>

#include "engine/render/draw_node.h"
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"

namespace zorvic::Utils {

// Shortens a label that is too wide and returns the text taken off. By words it keeps the words that fit, and the rest
// starts with a space; by characters it keeps the first beginning that reaches `width`, never the whole text.
std::string fixLabel(Label* label, int width, bool byWords);

// A filled sector around the origin, counter-clockwise from +x.
DrawNode* createDrawNode(int degrees, float radius, Color color);
// With inertia and bounce.
ScrollView* createScrollView(ScrollView::Direction direction, Size size);

void runActionRecursive(Node* node, const Action& action);
void setOpacityRecursive(Node* node, int opacity);
void stopAllActionsInParentAndChildrensRecursive(Node* node);
void stopAllActionsInParentAndChildrensRecursiveByTag(Node* node, int tag);
// Hides the node at opacity 0, and makes what it holds now follow its opacity.
void makeFadeable(Node* node);
void cascadeOpacityRecursive(Node* node);
// Shows and fades in, or fades out and hides, in place of whatever the node was doing.
void fadeVisible(Node* node, bool visible, float seconds);
// Skips subtrees that are hidden or not running.
void sendCancelTouchEventRecursive(Node* node);

}  // namespace zorvic::Utils
