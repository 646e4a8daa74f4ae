// Feeds any bytes to every reader, to both writers and to the scanners of mark-up. `./dev fuzz` drives it, and the
// tests replay corpus/.

#include <cstdint>
#include <cstdlib>

#include "base/text/html.h"
#include "base/text/phrase_markup.h"
#include "base/text/split.h"
#include "model/content/audio_phrase.h"
#include "model/content/book.h"
#include "model/content/book_text.h"
#include "model/content/dialogue.h"
#include "model/content/grammar.h"
#include "model/content/mailing.h"
#include "model/content/new_content.h"
#include "model/content/phrase_of_day.h"
#include "model/content/podcast.h"
#include "model/content/transcript.h"
#include "model/content/translation.h"
#include "model/content/video_exercise.h"
#include "model/learner/dictionary.h"
#include "model/learner/duel.h"
#include "model/learner/level_test.h"
#include "model/learner/plan.h"
#include "model/learner/training.h"
#include "model/learner/word.h"
#include "model/learner/word_card.h"

namespace zorvic::ZorvicStructs {
namespace {

// The fold over the comma operator calls the readers from left to right and drops their results,
// so only a crash or an abort can show a failure. Each reader's type is deduced from its bare
// name, which works only for a function that is not overloaded and can be called with one
// argument.
template <class... Readers>
void readWith(Json json, Readers... readers) {
    (readers(json), ...);
}

// Readers that the listed ones call are reached through them.
void readContent(Json json) {
    readWith(json, parseNewContentPreview, ViriruvuruzStructs::parseViriruvuruzPreview,
             ViriruvuruzStructs::parseViriruvuruz, GrammarStructs::parseExercise, GrammarStructs::parseZorvicWord,
             GrammarStructs::parseCategory, TranslateStructs::parseTranslate, TranslateStructs::parseRubricInfo,
             PodcastStructs::parsePodcast, BooksStructs::parseBookPreview, BooksStructs::parseBookAdditionalInfo,
             BooksStructs::parseBookAnnotationInfo, BooksStructs::parseBookTextPage, MailingStructs::parseMailing,
             TranslateDayStructs::parseTranslateDay, TranslateDayStructs::parseAnswer,
             AudiozorvicStructs::parseAudiozorvicPreviewInfo, DialoguesStructs::parseDialoguePreview,
             DialoguesStructs::parseDialogue);
}

void readLearnerRecords(Json json) {
    using namespace DuelStructs;
    using namespace TrainingsStructs;
    using namespace VideoDictionaryStructs;
    // Called by itself because it takes a language as its second argument, which readWith can't
    // pass.
    WordFullInfoNamespace::parseWordFullInfo(json, "ru");
    readWith(json, WordFullInfoNamespace::parseSpeaker, WordFullInfoNamespace::getVideoUrls, parseTsFromWordsAPI,
             parseTsFromPhrasesAPI, parseWords, parseDictionaryPhrases, parseGeneralInfo, parseTraining,
             parseLocalTraining, parseTrainingFinish, parseRecommendedWords, TestsStructs::parseTestInfo,
             TestsStructs::parseTestResult, parseRunningGamesList, parseRatings, parseOldGamesList, parseFriends,
             parseGameInfo, parseUserStats, PersonalPlan::parsePlan);
}

// Arbitrary input may lose parts when it is first read, so the writers are checked against the
// parsed value and not against the input.
void checkWriters(Json json) {
    const auto config = PersonalPlan::parsePlanConfig(json);
    // The fallback is the bitwise complement of the expected level and so differs from it in every
    // bit: for level 0 it is -1. A level that is missing from the written text or unreadable
    // therefore aborts and can't pass by matching a default.
    if (JsonSource(PersonalPlan::createConfigData(config))["level"].asInt(~config.level) != config.level) std::abort();

    const auto bookmarks = BooksStructs::parseBookmarks(json);
    if (BooksStructs::parseBookmarks(BooksStructs::getBookmarksData(bookmarks)) != bookmarks) std::abort();
}

void scanMarkup(const std::string& text) {
    ZorvicStringUtils::phraseStringToVector(text);
    ZorvicStringUtils::phraseStringToVectorByRegex(text);
    ZorvicStringUtils::getStringWithoutTags(text);
    ZorvicStringUtils::escapeHtmlEntities(text);
    Utils::clearHtmlTags(text);
    Utils::getWordsFromSubtitle(text);
}

// The scanners and the three task data functions take the raw text, while the other readers and
// the writers share one parsed document.
void readEverything(const std::string& text) {
    scanMarkup(text);
    const JsonSource json(text);
    readContent(json);
    readLearnerRecords(json);
    checkWriters(json);
    PersonalPlan::getTitleFromTaskData(text);
    PersonalPlan::getUrlFromTaskData(text);
    PersonalPlan::getCountFromTaskData(text);
}

}  // namespace
}  // namespace zorvic::ZorvicStructs

// libFuzzer calls this once for each input. Building the string from a pointer range keeps zero
// bytes and turns a size of 0 into an empty text. No state is kept between calls, so a saved input
// can be replayed by itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zorvic::ZorvicStructs::readEverything(std::string(data, data + size));
    return 0;
}
