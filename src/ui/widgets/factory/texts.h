#pragma once

// Labels from styled texts, blocks in which two styles share lines, and icons with captions.

#include <string>
#include <vector>

#include "core/localization/text_strings_manager.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"

namespace zorvic::CustomWidgets {

using TextString = TextStringsManager::TextString;

Label* createLabelWithTextString(const std::string& id, Vec2 anchor = Anchor::Center);
Label* createLabelWithTextString(const TextString& text, Vec2 anchor = Anchor::Center);

// A stretch of text in one style; the size is in pixels.
struct TextRun {
    std::string text;
    std::string font;
    float size = 0;
    Color color;
};

// A block `width` wide in which the second run goes on where the first ends. Each piece of a line is a label.
Layout* createBothBoldNormalLabels(float width, const TextRun& first, const TextRun& second);
Layout* createBothBoldNormalLabels(float width, const TextString& first, const TextString& second);
// Also sizes `button` to a line and positions it after the last one, in the block's space; the caller adds it.
Layout* createBothBoldNormalLabelsWithCenterAlignment(float width, const TextRun& first, const TextRun& second,
                                                      Widget* button);
Layout* createBoldNormalLabelWithLeftAlignment(float width, const std::string& bold, const std::string& normal,
                                               float fontSize, Color color);
// The first part follows the bold text and each other has a line of its own; nothing wraps.
Layout* createBoldNormalLabelWithLeftAlignment(float width, const std::string& bold,
                                               const std::vector<std::string>& parts, float fontSize, Color color);

// Adds both to the node as one centred group, under those names. `iconHeight` is a share of the node's height.
void addCenterIconAndLabel(Node* node, const std::string& icon, const TextRun& caption, float iconHeight,
                           const std::string& iconName, const std::string& labelName, bool iconLeft, float gap);
void addCenterIconAndLabel(Node* node, const std::string& icon, const TextString& caption, float iconHeight,
                           const std::string& iconName, const std::string& labelName);
// The icon in the square at the left end, the caption centred in the rest.
void addLeftIconAndLabel(Node* button, const std::string& icon, const TextRun& caption, float iconHeight,
                         const std::string& iconName, const std::string& labelName);
void addLeftIconAndLabel(Node* button, const std::string& icon, const TextString& caption, float iconHeight,
                         const std::string& iconName, const std::string& labelName);

}  // namespace zorvic::CustomWidgets
