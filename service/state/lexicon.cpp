/*
 * Looks words up in a read-only database where the words table holds dictionary entries and
 * spellings maps each written form to its entry. The lookups differ only in the condition that
 * they hand to select, which joins the two tables and builds the Word values. The wordJson
 * function turns such a Word into the record for the app.
 */
#include "service/state/lexicon.h"

#include "service/state/word_sounds.h"

namespace zorvic::service {
namespace {

std::optional<Word> firstOf(const std::vector<Word>& words) {
    return words.empty() ? std::nullopt : std::optional(words.front());
}

}  // namespace

Lexicon::Lexicon(const std::string& courseFolder) : _db(courseFolder + "/lexicon.db", Database::Access::ReadOnly) {}

std::optional<Word> Lexicon::find(std::string_view text) {
    // Spellings are compared exactly, so the input is trimmed and lowered first: " Went" finds
    // "went". If several entries share a spelling, the first row is taken, and the query sets no
    // order.
    return firstOf(select("text = ?", {lowerAscii(trimmed(text))}));
}

std::optional<Word> Lexicon::findById(int64_t id) {
    // An entry has a row for each of its spellings; `text = word` picks the dictionary form.
    return firstOf(select("id = ? AND text = word", {id}));
}

std::vector<Word> Lexicon::search(std::string_view query, int64_t offset, int64_t count) {
    const std::string start = lowerText(trimmed(query));
    // An empty string stands at the start of every word, so it would match the whole lexicon.
    if (start.empty()) return {};
    // The second condition keeps inflected forms out unless one is exactly what was typed: "went"
    // finds itself, while "go" brings "go" and "goal" but not "goes". In the course, shorter words
    // come first; outside it the product is 0 for each, so the id decides. Using instr and not
    // LIKE keeps "%" and "_" in a query literal.
    return select(R"(text IN (SELECT ?1 UNION
                              SELECT word FROM words WHERE instr(word, ?1) = 1 OR instr(translation, ?1) = 1)
                     AND text IN (?1, word)
                     ORDER BY ?1 NOT IN (text, words.translation), NOT in_course, in_course * length(text), id
                     LIMIT ?2 OFFSET ?3)",
                  {start, count, offset});
}

Value Lexicon::article(const Word& word) {
    return Value::parse(_db.value("SELECT card FROM words WHERE id = ?", {word.id}).text()).value_or(Value());
}

std::vector<Word> Lexicon::select(const std::string& condition, const Array& arguments) {
    // The condition ends the SQL text, which is why it may carry ORDER BY and LIMIT. It has to be
    // fixed text, with user input passed only through the arguments.
    const std::string query =
        "SELECT id, text, word, spellings.translation, part_of_speech, form, in_course "
        "FROM spellings JOIN words ON id = word_id WHERE ";
    std::vector<Word> words;
    for (const Value& row : _db.rows(query + condition, arguments)) {
        words.push_back({.id = row["id"].integer(),
                         .text = row["text"].text(),
                         .base = row["word"].text(),
                         .translation = row["translation"].text(),
                         .partOfSpeech = row["part_of_speech"].text(),
                         .form = row["form"].text(),
                         .inCourse = row["in_course"].integer() != 0});
    }
    return words;
}

Value wordJson(const Call& call, const Word& word) {
    // A default Word has id -1 and gets no sound. For the others the address is that of the base
    // word, so "went" is given the recording of "go".
    const bool known = word.id != Word().id;
    return Object{{"word_id", word.id},
                  {"word", word.text},
                  {"base_word", word.base},
                  {"is_base_form", word.form.empty()},
                  {"is_expression", word.partOfSpeech == "expression"},
                  {"translation", word.translation},
                  {"part_of_speech", word.partOfSpeech},
                  {"sound_url", known ? call.url(soundPath({&kSpeakers.front(), false, word.base})) : ""}};
}

}  // namespace zorvic::service
