/*
 * Pins down the rules for putting a phrase together, choosing where to begin and seeking by time,
 * using plain data with no screen, player or server. The assembly tests build a phrase with
 * phraseOf, feed taps by piece index and read back the results, with lineOf turning the shown line
 * into bracketed text. The order and timing tests run tables of inputs through static functions,
 * so no state passes between their rows.
 */
#include <gmock/gmock.h>

#include "base/utf8.h"
#include "features/video_exercises/practice/phrase_assembly.h"
#include "features/video_exercises/practice/phrase_order.h"
#include "features/video_exercises/watch/phrase_timing.h"

namespace zorvic {
namespace {

using Texts = std::vector<std::string>;

VideoPhrase phraseOf(const Texts& pieces, const Texts& words = {}) {
    VideoPhrase phrase;
    for (const std::string& piece : pieces) phrase.zorvics.push_back({.value = piece, .valueOrig = piece});
    for (const std::string& word : words) phrase.words.push_back({.value = word});
    return phrase;
}

std::string lineOf(const PhraseAssembly& assembly) {
    std::string line;
    for (const FormattedWord& word : assembly.assembledLine()) line += "[" + utf8::fromUtf16(word.text) + "]";
    return line;
}

TEST(PhraseAssemblyTest, HintsFromTheThirdWrongTapInARow) {
    PhraseAssembly assembly(phraseOf({"a", "b", "c"}));
    EXPECT_FALSE(assembly.tap(1).hint);
    EXPECT_FALSE(assembly.tap(2).hint);
    // The third wrong tap in a row brings the hint, the index of the piece due next, and the
    // fourth keeps it. A right tap ends the run, so the wrong tap after it has no hint, while the
    // total still grows to 4 + 1 = 5.
    EXPECT_EQ(assembly.tap(1).hint, 0);
    EXPECT_EQ(assembly.tap(2).hint, 0);

    EXPECT_TRUE(assembly.tap(0).isRight);
    const auto afterRight = assembly.tap(2);
    EXPECT_FALSE(afterRight.isRight);
    EXPECT_FALSE(afterRight.hint);
    EXPECT_EQ(assembly.mistakes(), 5);
}

TEST(PhraseAssemblyTest, PiecesThatReadTheSameStandInForEachOther) {
    PhraseAssembly assembly(phraseOf({"the", "cat", "the", "dog"}));
    // Piece 2 is accepted first because it reads like piece 0. When "the" comes due again, the
    // hint has to name piece 0, as piece 2 is already used.
    EXPECT_TRUE(assembly.tap(2).isRight);
    EXPECT_TRUE(assembly.tap(1).isRight);
    assembly.tap(3);
    assembly.tap(3);
    EXPECT_EQ(assembly.tap(3).hint, 0) << "the twin that is still on the board";
    EXPECT_TRUE(assembly.tap(0).isRight);
    EXPECT_FALSE(assembly.isSolved());
    EXPECT_TRUE(assembly.tap(3).isRight);
    EXPECT_TRUE(assembly.isSolved());

    EXPECT_TRUE(PhraseAssembly(phraseOf({"The", "the"})).tap(1).isRight);
}

TEST(PhraseAssemblyTest, LineShowsWholeWordsAndFallsBackToPieces) {
    const struct {
        Texts pieces, words, lines;
    } cases[] = {
        {{"Wake", "up", "Bear"},
         {"Wake up,", "Bear!"},
         {"[...]", "[Wake][...]", "[Wake up,][...]", "[Wake up,][Bear!]"}},
        {{"I don't", "want"}, {"I", "don't", "want."}, {"[...]", "[I][don't][...]", "[I][don't][want.]"}},
        // Punctuation in a piece must not eat into the next one.
        {{"Well...", "I", "see"},
         {"Well... I see"},
         {"[...]", "[Well...][...]", "[Well...][I][...]", "[Well... I see]"}},
        {{"5", "cats"}, {"five cats"}, {"[...]", "[5][...]", "[5][cats]"}},
    };
    for (const auto& [pieces, words, lines] : cases) {
        PhraseAssembly assembly(phraseOf(pieces, words));
        // One line is taken before the first tap and one after each tap, so lines needs one entry
        // more than pieces. In the first case "Wake" stands alone until "up" completes "Wake up,".
        // In the last, "5" never matches "five", so the pieces stay.
        Texts shown{lineOf(assembly)};
        EXPECT_FALSE(assembly.assembledLine().back().isTouchable);
        for (size_t piece = 0; piece < pieces.size(); ++piece) {
            assembly.tap(piece);
            shown.push_back(lineOf(assembly));
        }
        EXPECT_EQ(shown, lines);
    }
    // Digits, punctuation and the accented letter go, inner spaces stay and outer ones are
    // trimmed.
    EXPECT_EQ(PhraseAssembly::clear(" — Don't, café 2! "), "Dont caf");
}

TEST(PhraseOrderTest, BeginsAtTheFirstUnsolvedPhrase) {
    // Progress of 100, a solved index equal to the phrase count of 3, and a negative index all
    // lead back to phrase 0.
    const std::tuple<int, float, size_t> cases[] = {{2, 66, 2}, {2, 100, 0}, {3, 66, 0}, {-10, -10, 0}};
    for (const auto& [solved, progress, first] : cases) {
        EXPECT_EQ(PhraseOrder::firstIndex({.userProgress = progress, .solvedIndex = solved}, 3), first) << solved;
    }
    EXPECT_EQ(PhraseOrder::shareDone(0, 0), 0);
}

TEST(PhraseOrderTest, OnlyALaterCopyIsARepeat) {
    const std::vector<VideoPhrase> phrases{{.textEn = "Hi"}, {.textEn = "hi"}, {.textEn = "Hi"}};
    // Index 3 lies past the end and must give false. "hi" is no repeat of "Hi", because case
    // counts.
    for (size_t index = 0; index <= 3; ++index) EXPECT_EQ(PhraseOrder::isRepeat(phrases, index), index == 2) << index;
}

TEST(PhraseTimingTest, FindsThePhraseAndItsNeighbours) {
    using enum PhraseTiming::ChangePhraseType;
    // The last two phrases overlap from 5 to 6, and there the earlier one wins: time 5 gives index
    // 1. A start belongs to its phrase and a finish does not, so 1 gives index 0 and 2 gives -1.
    const std::vector<VideoPhrase> phrases{
        {.start = 1, .finish = 2}, {.start = 3, .finish = 6}, {.start = 5, .finish = 7}};
    const struct {
        float time;
        int index;
        std::optional<float> previous, next;
    } cases[] = {{0, -1, {}, 1}, {1, 0, {}, 3}, {2, -1, {}, 3},  {2.5, -1, 1, 3},
                 {4, 1, 1, 5},   {5, 1, 1, {}}, {6.5, 2, 3, {}}, {9, -1, 5, {}}};
    for (const auto& [time, index, previous, next] : cases) {
        EXPECT_EQ(PhraseTiming::getIndexByTime(phrases, time), index) << time;
        EXPECT_EQ(PhraseTiming::seekTarget(phrases, time, Previous), previous) << time;
        EXPECT_EQ(PhraseTiming::seekTarget(phrases, time, Next), next) << time;
    }
    EXPECT_FALSE(PhraseTiming::seekTarget({}, 1, Previous));
    EXPECT_FALSE(PhraseTiming::seekTarget({}, 1, Next));
}

}  // namespace
}  // namespace zorvic
