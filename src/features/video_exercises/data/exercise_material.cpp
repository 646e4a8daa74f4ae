/*
 * Copies phrases out of an exercise into records that no longer depend on it. `phraseRecords`
 * builds each one with `phraseRecord`, which takes the words to display from `formattedWords` and
 * the dictionary entries from `expressionsOf`. The comment count is the exception: it is a
 * function that looks at the manager's current exercise when it is called. Positions count from
 * zero, apart from `phrase_number`, which starts at one.
 */
#include "features/video_exercises/data/exercise_material.h"

#include <algorithm>

#include "base/utf8.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"

namespace zorvic::ExerciseMaterial {
namespace {

// A word of a phrase has the punctuation around it glued on, which does not belong in a dictionary.
std::string withoutEdgePunctuation(const std::string& text) {
    // Decoded first, so that trimming works on whole characters and cannot cut a multi-byte
    // letter. Punctuation inside stays: "(don't!)" becomes "don't". A text without a letter or
    // digit becomes empty.
    std::u32string characters = utf8::decode(text);
    while (!characters.empty() && !utf8::isLetterOrDigit(characters.back())) characters.pop_back();
    characters.erase(characters.begin(), std::ranges::find_if(characters, utf8::isLetterOrDigit));
    return utf8::encode(characters);
}

std::vector<WordRecord> expressionsOf(const VideoPhrase& phrase, int postId) {
    std::vector<WordRecord> expressions;
    for (int position = 0; position < std::ssize(phrase.words); ++position) {
        const auto& word = phrase.words[position];
        if (!word.isExpression) continue;
        WordRecord& expression = expressions.emplace_back();
        expression.postId = postId;
        // Counts every word of the phrase, not just the expressions: if only the third word is
        // one, its record gets 2.
        expression.pieceIndex = position;
        expression.word = withoutEdgePunctuation(word.value);
        expression.baseWord = word.dataBase;
        expression.translation = word.translation;
    }
    return expressions;
}

int currentCommentCount(int phraseIndex) {
    const std::vector<VideoPhrase>& phrases = videoExercises().currentExercise.phrases;
    // The current exercise may have changed since the record was made, and a shorter one may lack
    // this phrase, hence the check before indexing.
    return phraseIndex < std::ssize(phrases) ? phrases[phraseIndex].commentsNumber : 0;
}

}  // namespace

std::vector<FormattedWord> formattedWords(const VideoPhrase& phrase) {
    std::vector<FormattedWord> words;
    for (const auto& word : phrase.words) {
        FormattedWord& formatted = words.emplace_back();
        formatted.text = utf8::toUtf16(word.value);
        formatted.expressionForm = utf8::toUtf16(word.dataBase);
        formatted.isExpression = word.isExpression;
        formatted.isComposite = word.isComposite;
    }
    return words;
}

PhraseRecord phraseRecord(const ViriruvuruzInfo& exercise, int phraseIndex) {
    // The index must be below the number of phrases. The loop in `phraseRecords` keeps to that.
    const VideoPhrase& phrase = exercise.phrases[phraseIndex];
    PhraseRecord record;
    record.post_id = exercise.id;
    record.piece_index = phraseIndex;
    record.phrase_en = phrase.textEn;
    record.words = formattedWords(phrase);
    record.phrase_ru = phrase.textRu;
    record.phrase_audio = phrase.audio;
    record.phrase_number = phraseIndex + 1;
    record.phrases_count = std::ssize(exercise.phrases);
    record.get_comments_count = [phraseIndex] { return currentCommentCount(phraseIndex); };
    record.expressions = expressionsOf(phrase, exercise.id);
    return record;
}

std::vector<PhraseRecord> phraseRecords(const ViriruvuruzInfo& exercise, int count) {
    const int total = std::ssize(exercise.phrases);
    // kAllPhrases is -1, so it has to be tested before the minimum is taken, which would otherwise
    // yield -1 and an empty list. With 12 phrases, a count of 5 gives 5 and a count of 30 gives
    // 12.
    const int shown = count == VirirUvuruzsAPIManager::kAllPhrases ? total : std::min(count, total);
    std::vector<PhraseRecord> records;
    for (int index = 0; index < shown; ++index) records.push_back(phraseRecord(exercise, index));
    return records;
}

std::vector<WordRecord> recommendedWords(const ViriruvuruzInfo& exercise, int postId) {
    std::vector<WordRecord> words = exercise.recommendedWords;
    for (WordRecord& word : words) word.postId = postId;
    return words;
}

}  // namespace zorvic::ExerciseMaterial
