#pragma once

// A word as every list holds it, with its recordings.

#include <string>
#include <vector>

#include "base/json.h"

namespace zorvic::ZorvicStructs::WordFullInfoNamespace {

enum class SpeakerAccent { None, British, American, Australian, Irish };

// The part of speech of an entry that is more than one word.
inline constexpr char kExpression[] = "expression";

struct Speaker {
    int id = -1;
    SpeakerAccent accent = SpeakerAccent::None;
    std::string url;

    bool operator==(const Speaker&) const = default;
};

struct WordBaseInfo {
    int wordId = -1;
    // -1 when the word is not in the learner's dictionary.
    int userWordId = -1;
    // Where the word was met.
    int postId = -1;
    int pieceIndex = -1;
    bool isExpression = false;
    bool isBaseForm = false;
    std::string word;
    std::string baseWord;
    std::string article;
    std::string translation;
    std::string partOfSpeech;
    std::vector<Speaker> speakers;

    bool operator==(const WordBaseInfo&) const = default;
};

WordBaseInfo parseWordBaseInfo(Json json);
Speaker parseSpeaker(Json json);

// British is read from "en" and "uk", and written as "uk".
SpeakerAccent convertAccent(const std::string& code);
std::string convertAccent(SpeakerAccent accent);

}  // namespace zorvic::ZorvicStructs::WordFullInfoNamespace
