#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/video_exercises/data/records.h"
#include "ui/widgets/text/formatted_word.h"

namespace zorvic {

// The rules of rebuilding one phrase: which tap is right, when a hint is due, and what has been assembled so far. A
// piece goes by its index in the phrase. It keeps a copy of the phrase.
class PhraseAssembly {
public:
    struct Verdict {
        bool isRight = false;
        // The piece to point out.
        std::optional<size_t> hint{};
    };

    explicit PhraseAssembly(VideoPhrase phrase = {});

    // Pieces that read the same, in any case, stand in for each other. The piece must not have been placed yet.
    Verdict tap(size_t piece);
    bool isSolved() const { return _pending.empty(); }
    int mistakes() const { return _mistakes; }

    // The phrase's own words as far as the placed pieces make whole ones, then the pieces left over, then "..." while
    // any are missing.
    std::vector<FormattedWord> assembledLine() const;

    // Only the Latin letters, and the spaces between them.
    static std::string clear(std::string_view text);

private:
    size_t placedCount() const { return _phrase.zorvics.size() - _pending.size(); }
    // Each moves what it can from the text to the line. The first says whether it has used every word.
    bool takeWholeWords(std::string& text, std::vector<FormattedWord>& line) const;
    void takePieces(std::string& text, std::vector<FormattedWord>& line) const;

    VideoPhrase _phrase;
    std::vector<size_t> _pending;
    int _mistakes = 0;
    int _wrongInARow = 0;
};

}  // namespace zorvic
