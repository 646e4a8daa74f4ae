/*
 * Keeps each user's saved words and a counter that tells whether their dictionary has changed. An
 * entry is unique by user, written form and translation, so "go" and "went" are separate entries
 * with one base word. Code elsewhere that changes a dictionary has to call advanceDictionaryStamp
 * itself, as saveWord does.
 */
#include "service/state/saved_words.h"

namespace zorvic::service {

void createSavedWordTables(Database& db) {
    db.script(R"(
        CREATE TABLE IF NOT EXISTS saved_words (
            id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER REFERENCES users ON DELETE CASCADE, word TEXT,
            translation TEXT, base_word TEXT, part_of_speech TEXT, post_id INTEGER, piece_index INTEGER,
            added_at INTEGER, UNIQUE (user_id, word, translation));
        CREATE TABLE IF NOT EXISTS dictionary_stamps (
            user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE, stamp INTEGER);
    )");
}

int64_t saveWord(Database& db, UserId user, const Word& word, WordSource source, int64_t now) {
    const Value saved = db.value("SELECT id FROM saved_words WHERE user_id = ? AND word = ? AND translation = ?",
                                 {user, word.text, word.translation});
    // Returning here leaves the old entry's source and time as they were, and the stamp too, since
    // nothing changed.
    if (saved.isInteger()) return saved.integer();
    advanceDictionaryStamp(db, user);
    return db.insert(
        "INSERT INTO saved_words VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)",
        {user, word.text, word.translation, word.base, word.partOfSpeech, source.postId, source.pieceIndex, now});
}

bool isWordSaved(Database& db, UserId user, const Word& word) {
    // Compares base words, so a saved "went" also makes "go" count as saved.
    return db.row("SELECT 1 FROM saved_words WHERE user_id = ? AND base_word = ?", {user, word.base}).has_value();
}

int64_t dictionaryStamp(Database& db, UserId user) {
    return db.value("SELECT stamp FROM dictionary_stamps WHERE user_id = ?", {user}).integer();
}

void advanceDictionaryStamp(Database& db, UserId user) {
    // A user has no row before the first change; that change stores 1, the next makes it 2.
    db.run("INSERT INTO dictionary_stamps VALUES (?, 1) ON CONFLICT DO UPDATE SET stamp = stamp + 1", {user});
}

}  // namespace zorvic::service
