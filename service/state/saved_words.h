// Each user's own words and the stamp of their dictionary, for the features that read or fill it.
#pragma once

#include <string>

#include "service/state/lexicon.h"

namespace zorvic::service {

/// Where a word was met; -1 when that is not known.
struct WordSource {
    int64_t postId = -1;
    int64_t pieceIndex = -1;
};

void createSavedWordTables(Database& db);

/// Returns the id of the entry; a word that is already there with this translation keeps its entry.
int64_t saveWord(Database& db, UserId user, const Word& word, WordSource source, int64_t now);
/// Whether the word is saved in any form and with any translation.
bool isWordSaved(Database& db, UserId user, const Word& word);

/// Changes whenever the user's words or phrases do.
int64_t dictionaryStamp(Database& db, UserId user);
void advanceDictionaryStamp(Database& db, UserId user);

}  // namespace zorvic::service
