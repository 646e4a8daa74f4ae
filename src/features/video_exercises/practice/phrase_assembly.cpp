/*
 * Judges taps on the pieces of one phrase and renders what has been built so far. `_pending` holds
 * the indexes of the pieces not yet placed, so the number placed is also the index of the next
 * expected piece. `assembledLine` joins that many pieces from the phrase's start, then turns the
 * text into whole words where it can and single pieces where it can't.
 */
#include "features/video_exercises/practice/phrase_assembly.h"

#include <algorithm>
#include <numeric>

#include "base/text/clean.h"
#include "base/text/letters.h"
#include "base/utf8.h"
#include "features/video_exercises/data/exercise_material.h"

namespace zorvic {
namespace {

using ZorvicStringUtils::replaceFirstLastNonAlpha;
using ZorvicStringUtils::toLower;

constexpr int kWrongTapsForHint = 3;

bool isLatinLetterOrSpace(char byte) {
    return byte == ' ' || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

void cutOut(std::string& text, size_t position, size_t length) {
    text = replaceFirstLastNonAlpha(text.erase(position, length));
}

}  // namespace

// Sized from `_phrase`, as the parameter has been moved from. This needs `_phrase` to be declared
// before `_pending`.
PhraseAssembly::PhraseAssembly(VideoPhrase phrase) : _phrase(std::move(phrase)), _pending(_phrase.zorvics.size()) {
    std::iota(_pending.begin(), _pending.end(), 0);
}

// The phrase must not be solved yet: the placed count would then index past the last piece.
PhraseAssembly::Verdict PhraseAssembly::tap(size_t piece) {
    const auto textOf = [this](size_t index) -> const std::string& { return _phrase.zorvics[index].value; };
    const std::string& expected = textOf(placedCount());
    // In "the cat the dog", tapping piece 2 first is right. `_pending` becomes {0, 1, 3}, and
    // "cat" is expected next.
    if (toLower(textOf(piece)) == toLower(expected)) {
        std::erase(_pending, piece);
        _wrongInARow = 0;
        return {.isRight = true};
    }

    ++_mistakes;
    if (++_wrongInARow < kWrongTapsForHint) return {};
    // Searched by text, because the piece at the expected index may already have been placed for
    // its twin.
    const auto hint = std::ranges::find(_pending, expected, textOf);
    return {.hint = hint == _pending.end() ? std::nullopt : std::optional(*hint)};
}

std::string PhraseAssembly::clear(std::string_view text) {
    std::string kept;
    std::ranges::copy_if(text, std::back_inserter(kept), isLatinLetterOrSpace);
    return replaceFirstLastNonAlpha(kept);
}

std::vector<FormattedWord> PhraseAssembly::assembledLine() const {
    std::string text;
    for (size_t piece = 0; piece < placedCount(); ++piece) {
        text += (piece > 0 ? " " : "") + clear(_phrase.zorvics[piece].valueOrig);
    }
    std::vector<FormattedWord> line;
    if (!takeWholeWords(text, line)) takePieces(text, line);
    if (!isSolved()) line.push_back({.text = u"...", .isTouchable = false});
    return line;
}

bool PhraseAssembly::takeWholeWords(std::string& text, std::vector<FormattedWord>& line) const {
    for (FormattedWord& word : ExerciseMaterial::formattedWords(_phrase)) {
        const std::string letters = clear(utf8::fromUtf16(word.text));
        const size_t position = text.find(letters);
        if (position == std::string::npos) return false;
        cutOut(text, position, letters.size());
        line.push_back(std::move(word));
    }
    return true;
}

void PhraseAssembly::takePieces(std::string& text, std::vector<FormattedWord>& line) const {
    for (size_t index = 0; index < placedCount(); ++index) {
        const auto& piece = _phrase.zorvics[index];
        const std::string letters = clear(piece.value);
        // The space keeps "a" from matching the front of "am".
        if (!letters.empty() && text != letters && !text.starts_with(letters + ' ')) continue;
        cutOut(text, 0, letters.size());
        line.push_back({.text = utf8::toUtf16(piece.value), .expressionForm = utf8::toUtf16(piece.baseWord)});
    }
}

}  // namespace zorvic
