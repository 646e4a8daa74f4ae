#pragma once

// Writes a learner's newer state into an item's cached JSON, under the member names that the item already uses. A file
// that is missing or damaged is left alone. Any thread.

#include <string>

#include "core/content/api_manager.h"

namespace zorvic::CachedState {

void updatePreview(const std::string& path, const ZorvicStructs::SyncInfo& state, ManagerType manager);
void updatePhraseCommentCount(const std::string& path, size_t phraseIndex, int count);

}  // namespace zorvic::CachedState
