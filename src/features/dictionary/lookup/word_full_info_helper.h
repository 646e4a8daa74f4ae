#pragma once

// Asks the service for the card of a word. Nothing is kept between calls. UI thread, callbacks included.

#include <functional>

#include "model/learner/word_card.h"

namespace zorvic {

using ZorvicStructs::WordFullInfoNamespace::WordFullInfo;
using ZorvicStructs::WordFullInfoNamespace::WordFullInfoRequestParams;

namespace WordFullInfoHelper {

// Runs exactly one of the two, later. A reply that holds no card is a success with an empty one.
void requestFullInfo(const WordFullInfoRequestParams& params, std::function<void(WordFullInfo)> success,
                     std::function<void()> failure);

// With the word reduced to its letters, and without a leading article or "to".
WordFullInfoRequestParams fixRequestParams(WordFullInfoRequestParams params);

}  // namespace WordFullInfoHelper
}  // namespace zorvic
