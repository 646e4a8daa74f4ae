// The words that the service knows, from the database that the build makes. Read-only; a feature opens its own and
// uses it from its handlers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/frame/call.h"

namespace zorvic::service {

struct Word {
    int64_t id = -1;
    /// As it was met ("went"), and its dictionary form ("go").
    std::string text;
    std::string base;
    std::string translation;
    std::string partOfSpeech;
    /// Which form of `base` the text is, in Russian; empty for the dictionary form itself.
    std::string form;
    bool inCourse = false;
};

class Lexicon {
public:
    explicit Lexicon(const std::string& courseFolder);

    /// Takes any form of a word, in any case.
    std::optional<Word> find(std::string_view text);
    std::optional<Word> findById(int64_t id);
    /// Words that start with the query, in English or in Russian: the exact match, then the course's, then short ones.
    std::vector<Word> search(std::string_view query, int64_t offset, int64_t count);
    /// "uk" and "us" transcriptions, "forms" by name, and "blocks" with "name", "name_ru" and "meanings".
    Value article(const Word& word);

private:
    std::vector<Word> select(const std::string& condition, const Array& arguments);

    Database _db;
};

/// The word as every list of words has it.
Value wordJson(const Call& call, const Word& word);

}  // namespace zorvic::service
