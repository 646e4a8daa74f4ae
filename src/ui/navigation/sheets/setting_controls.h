#pragma once

// The controls of a settings form. They keep only their look, and report the learner's changes. UI thread.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/style/fonts.h"

namespace zorvic {

class Node;

namespace SettingControls {

struct VerticalCheckboxParams {
    std::string text;
    bool isChecked = false;
    bool isEnabled = true;
};

// Monday first.
Node* createWeekCheckboxes(float width, const std::vector<bool>& days,
                           const std::function<void(int day, bool selected)>& onChange);
// Square buttons of (value, chosen); `spread` makes them fill the width.
Node* createSelectButtons(float width, bool spread, const std::vector<std::pair<int, bool>>& items,
                          const std::function<void(int value)>& onSelect);
// Rows of (caption, chosen).
Node* createVerticalRadioButtons(float width, const std::vector<std::pair<std::string, bool>>& items,
                                 const std::function<void(int index)>& onSelect);
Node* createVerticalCheckboxes(float width, const std::vector<VerticalCheckboxParams>& items,
                               const std::function<void(int index, bool checked)>& onChange,
                               float fontSize = QVFontSize::getM());
// Only its ball can be dragged.
Node* createSlider(float width, int minimum, int maximum, int step, int value, std::function<void(int)> onChange);

}  // namespace SettingControls
}  // namespace zorvic
