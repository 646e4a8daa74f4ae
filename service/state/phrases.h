// The spoken phrases of every lesson, which a learner may save or comment on and which illustrate word cards.
#pragma once

#include <string>
#include <vector>

#include "service/frame/database.h"

namespace zorvic::service {

/// Its sound, clip and poster are paths in the media folder.
struct Phrase {
    /// As the app names it when saving: "post" in a video exercise, "translate" in grammar and audio exercises.
    std::string postType;
    int64_t postId = 0;
    int64_t pieceIndex = 0;
    std::string english;
    std::string russian;
    std::string audio;
    /// A phrase with a clip is a video example on the cards of its `headwords`.
    std::string clip;
    std::string poster;
    std::vector<std::string> headwords;
};

/// Makes phrases known, on every start; their comment counts are kept.
void addPhrases(Database& db, const std::vector<Phrase>& phrases);

int64_t phraseCommentCount(Database& db, int64_t postId, int64_t pieceIndex);

}  // namespace zorvic::service
