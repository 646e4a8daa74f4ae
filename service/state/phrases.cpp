/*
 * Stores the phrases and reads their comment counts. A phrase is identified by its post and piece
 * index together.
 */
#include "service/state/phrases.h"

namespace zorvic::service {

void addPhrases(Database& db, const std::vector<Phrase>& phrases) {
    db.script(R"(
        CREATE TABLE IF NOT EXISTS phrases (
            post_id INTEGER, piece_index INTEGER, post_type TEXT, english TEXT, russian TEXT, audio TEXT, clip TEXT,
            poster TEXT, headwords TEXT, comments INTEGER DEFAULT 0, PRIMARY KEY (post_id, piece_index));
    )");
    for (const Phrase& phrase : phrases) {
        // The count starts at 0 on insertion and is absent from the SET list, so a phrase with 5
        // comments still has 5 after a restart, while its texts and media paths are refreshed.
        // Phrases missing from the vector are not deleted.
        db.run(R"(
            INSERT INTO phrases VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 0) ON CONFLICT DO UPDATE
            SET (post_type, english, russian, audio, clip, poster, headwords) = (?3, ?4, ?5, ?6, ?7, ?8, ?9))",
               {phrase.postId, phrase.pieceIndex, phrase.postType, phrase.english, phrase.russian, phrase.audio,
                phrase.clip, phrase.poster, Array(phrase.headwords.begin(), phrase.headwords.end())});
    }
}

int64_t phraseCommentCount(Database& db, int64_t postId, int64_t pieceIndex) {
    return db.value("SELECT comments FROM phrases WHERE post_id = ? AND piece_index = ?", {postId, pieceIndex})
        .integer();
}

}  // namespace zorvic::service
