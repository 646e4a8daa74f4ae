#pragma once

// Reads the offline dictionary that is shipped under "local_dictionary/". Every call reads its file anew, and whatever
// is missing or damaged gives an empty list. UI thread.

#include <string>
#include <vector>

#include "features/dictionary/lookup/word_full_info_helper.h"

namespace zorvic::LocalDictionaryHelper {

// Into the interface language, the main one first.
std::vector<std::string> getTranslations(const std::string& word);
// What stands in for the service's card: empty for an unknown word. Further translations make one nameless block.
WordFullInfo getCard(const WordFullInfoRequestParams& request);

// A word may be drawn more than once.
std::vector<std::string> getRandomEnWords(int count);
std::vector<std::string> getRandomLocaleWords(int count);
std::vector<std::string> getRandomWords(int count, const std::string& path);

}  // namespace zorvic::LocalDictionaryHelper
