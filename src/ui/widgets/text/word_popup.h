#pragma once

// What a touchable text needs of the dictionary, which offers it through the Registry. UI thread.

#include <functional>

#include "model/learner/word_card.h"

namespace zorvic {

class ZorvicEnglishBaseBottomPopup;

// Gets the popup when it opens, and null when the learner leaves it for the full word card.
using OnWordPopupOpen = std::function<void(ZorvicEnglishBaseBottomPopup*)>;

// Makes the popup with the word's translation, with `onOpen` as its `_open_callback`. The caller sets its
// `_close_callback` and shows it.
using WordPopupFactory = std::function<ZorvicEnglishBaseBottomPopup*(
    const ZorvicStructs::WordFullInfoNamespace::WordFullInfoRequestParams& request, OnWordPopupOpen onOpen)>;

}  // namespace zorvic
