/*
 * Reads timed pieces with their word tokens, and joins the tokens back into readable text.
 */
#include "model/content/transcript.h"

#include "model/reading.h"

namespace zorvic::ZorvicStructs {

PieceToken parsePieceToken(Json json) {
    PieceToken token;
    json.read("id", token.id);
    json.read("text", token.text);
    json.read("lemma", token.lemma);
    json.read("pos", token.pos);
    json.read("ner", token.ner);
    json.read("after", token.after);
    return token;
}

SentencePiece parseTimedPiece(Json json, float startIfMissing) {
    // The start is set before the JSON is read, so the caller's value survives when there is no
    // "start"; podcasts pass -1 here.
    SentencePiece piece{.start = startIfMissing};
    json.read("id", piece.id);
    readNumber(json, "start", piece.start);
    readNumber(json, "end", piece.end);
    json.read("interpolated", piece.interpolated);
    piece.tokens = json["tokens"].map(parsePieceToken);
    return piece;
}

std::string sentenceText(const std::vector<SentencePiece>& pieces) {
    std::string text;
    for (const SentencePiece& piece : pieces) {
        // No separator is added, because "after" already holds it: "Hi" with ", " and then "Bob"
        // with "!" give "Hi, Bob!".
        for (const PieceToken& token : piece.tokens) text.append(token.text).append(token.after);
    }
    return text;
}

}  // namespace zorvic::ZorvicStructs
