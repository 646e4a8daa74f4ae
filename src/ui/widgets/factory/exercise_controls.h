#pragma once

// The controls that exercise screens lay over their content.

#include <functional>

#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "ui/widgets/basic/color_button.h"

namespace zorvic::CustomWidgets {

// The bar under a solved phrase, as wide as the screen. It removes itself before `onNext`; the strip that counts the
// phrases leaves it in place. A total of 0 is not shown.
Layout* createNextPhraseButtons(bool isLast, int done, int total, std::function<void()> onNext,
                                std::function<void()> onStrip);

// Anchored at its top right. `toggle` answers true for the "off" picture, which is also the first.
Button* createShowHideTranslateBtn(std::function<bool()> toggle, float margin);

ColorButton* createAudioBtn(float size, std::function<void()> onPlay);
ColorButton* createBigAudioBtn(std::function<void()> onPlay);

// For administrators. Anchored at its bottom right.
Layout* createSkip(std::function<void()> onSkip);

}  // namespace zorvic::CustomWidgets
