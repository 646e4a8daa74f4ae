#pragma once

// What the timed texts of podcasts and books have in common.

#include <string>
#include <vector>

#include "base/json.h"

namespace zorvic::ZorvicStructs {

struct PieceToken {
    int id = 0;
    std::string text;
    std::string lemma;
    // The part-of-speech and named-entity tags.
    std::string pos;
    std::string ner;
    // The spaces and punctuation up to the next token.
    std::string after;
};

// A run of words that is highlighted while it is heard. Times are in seconds.
struct SentencePiece {
    int id = 0;
    float start = 0;
    float end = 0;
    int interpolated = 0;
    std::vector<PieceToken> tokens;
};

PieceToken parsePieceToken(Json json);
SentencePiece parseTimedPiece(Json json, float startIfMissing);
std::string sentenceText(const std::vector<SentencePiece>& pieces);

}  // namespace zorvic::ZorvicStructs
