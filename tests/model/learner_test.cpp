/*
 * Feeds small JSON replies to the readers of words, dictionary, trainings, level tests, duels and
 * plans and compares the structures that come back. Most replies put a value of the wrong type or
 * shape beside a good one, so an expectation shows whether the bad one is dropped, replaced by a
 * default or kept as an empty entry. The readers differ in this, and the tests fix the difference.
 * The plan is also tested in the writing direction, against the exact text. The tests share no
 * state and can run in any order.
 */
#include "model/learner/dictionary.h"
#include "model/learner/duel.h"
#include "model/learner/level_test.h"
#include "model/learner/plan.h"
#include "model/learner/training.h"
#include "model/learner/word_card.h"

namespace zorvic::ZorvicStructs {
namespace {

using namespace WordFullInfoNamespace;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;
using Doc = JsonSource;

TEST(Word, TakesTheFirstAlternativeOfTheRightType) {
    using enum SpeakerAccent;
    // Position and type both decide. The number in base_word_id beats word_id, and the number in
    // id beats the text "42", which is used only when no number is there. A numeric translation
    // gives way to translate, and ru_word beats translation. In the last case "_US_UK" counts as
    // British although it also contains "_US", the empty text and the 7 are skipped, and the
    // lower-case "_uk" gets no accent.
    const std::pair<const char*, WordBaseInfo> cases[] = {
        {R"({"base_word_id":5,"word_id":7})", {.wordId = 5}},
        {R"({"word_id":"42","id":3})", {.wordId = 3}},
        {R"({"word_id":"42","translation":1,"translate":"a"})", {.wordId = 42, .translation = "a"}},
        {R"({"translation":"a","ru_word":"b"})", {.translation = "b"}},
        {R"({"part_of_speech":"expression","is_expression":false})",
         {.isExpression = true, .partOfSpeech = "expression"}},
        {R"({"sound_url":null,"speakers":["a_UK"]})", {}},
        {R"({"speakers":["_US_UK","",7,"_US","_uk"]})",
         {.speakers = {{-1, British, "_US_UK"}, {-1, American, "_US"}, {-1, None, "_uk"}}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseWordBaseInfo(Doc(text)), expected) << text;
    // The accent "en" is read as British and therefore written back as "uk".
    EXPECT_EQ(WordFullInfoNamespace::convertAccent(parseSpeaker(Doc(R"({"accent":"en"})")).accent), "uk");
    // The cast makes a value outside the named accents, which must give an empty text.
    EXPECT_EQ(WordFullInfoNamespace::convertAccent(static_cast<SpeakerAccent>(-1)), "");
}

// Both objects name a verb and a noun, but in opposite order and with the description on the
// second block. An empty first description followed by "d" shows that a repeated name neither adds
// a block nor fills in the earlier one. The transcription is looked up by the exact word, so "go"
// gives "y" and "Go" is passed over.
TEST(WordCard, KeepsTheFirstBlockOfANameAndPairsRecordings) {
    const Doc reply(R"({"word":{"word":"go","transcriptions":{"Go":{"uk":"x"},"go":{"uk":"y"}},
        "parts_of_speech":{"a":{"name_en":"verb"},"":{"name_en":"noun","description":"d"}},
        "base_forms":{"":{"name_en":"noun"},"b":{"name_en":"verb","description":"d"}}},
        "translations":[{"values":{"a":{"value":"идти"}}}],"videos":[{"phrase_en":"<b>a</b><br/>","phrase_ru":"&amp;"}],
        "speakers":["slow_bob","bob"],"speakers_array":[{"id":"7","slug":"bob"},{"id":7,"slug":"bob"},{"slug":"bob"}]})");
    const auto card = parseWordFullInfo(reply, "en");
    ASSERT_EQ(card.partsOfSpeech.size(), 2u);
    EXPECT_TRUE(card.partsOfSpeech[0].isBaseForm);
    EXPECT_EQ(card.partsOfSpeech[0].description, "");
    EXPECT_EQ(card.partsOfSpeech[1].description, "d");
    EXPECT_EQ(card.transcriptionUk, "y");
    // The recording "slow_bob" goes to the slow list and takes id 7 from the entry whose slug is
    // "bob", without the prefix. Plain "bob" stays in the ordinary list with the default id.
    EXPECT_THAT(card.slowSpeakers, ElementsAre(Speaker{.id = 7, .url = "slow_bob"}));
    EXPECT_THAT(card.baseInfo.speakers, ElementsAre(Speaker{.url = "bob"}));
    EXPECT_THAT(card.videos, ElementsAre(FieldsAre(-1, -1, -1, "a\n", "&", 0, 0, "", "")));
    // The same reply read for "ru" has a third block, made from the translations, where "en" had
    // two. If it were missing, at() would throw and fail the test.
    EXPECT_THAT(parseWordFullInfo(reply, "ru").partsOfSpeech.at(2).values, ElementsAre("идти"));
}

// Group 3 collects "a" and "c" and keeps the flag of its first value, so the later true on "c"
// doesn't make it the main one. "d" has no group and is dropped. Group 5 is main and trades places
// with group 3, which gives 5, 4, 3; moving it to the front would give 5, 3, 4.
TEST(WordCard, TheMainGroupSwapsWithTheFirst) {
    const Doc values(
        R"([{"synonym_group":3,"is_main":false,"value":"a"},{"synonym_group":4,"is_main":false,"value":"b"},
        {"synonym_group":3,"is_main":true,"value":"c"},{"value":"d"},{"synonym_group":5,"is_main":true,"value":"e"}])");
    EXPECT_THAT(formSynonimGropes(values),
                ElementsAre(FieldsAre(5, true, ElementsAre("e")), FieldsAre(4, false, ElementsAre("b")),
                            FieldsAre(3, false, ElementsAre("a", "c"))));
}

// The stamp is the 7 inside the response, not the outer 1, and a status of 1 is not accepted in
// place of true. 3000000000 doesn't fit a signed 32-bit integer and counts as no stamp. The bare 5
// among the phrases still becomes a default entry, whereas only one of the three entries in the
// word list counts.
TEST(Dictionary, NeedsAConfirmedReplyAndSavedWords) {
    using namespace VideoDictionaryStructs;
    const char* phrases = R"({"status":true,"ts":1,"response":{"ts":7,"phrases":[5,{"id":3}]}})";
    EXPECT_EQ(parseTsFromPhrasesAPI(phrases), 7);
    EXPECT_THAT(parseDictionaryPhrases(phrases), ElementsAre(DictionaryPhrase{}, DictionaryPhrase{.id = 3}));
    EXPECT_EQ(parseTsFromPhrasesAPI(R"({"status":1,"response":{"ts":7}})"), kNoStamp);
    EXPECT_EQ(parseTsFromWordsAPI(R"({"ts":3000000000})"), kNoStamp);
    EXPECT_EQ(parseWords(R"({"words":[{"user_word_id":10},{"word":"a"},5]})").size(), 1u);
}

TEST(Training, ReadsSettingsInEitherShape) {
    using namespace TrainingsStructs;
    // Only the integers in rtype are taken, so the text "3" is left out and 0 and 2 remain. A day
    // takes the first integer of its array, here 0 after the "x"; the empty array and the bare
    // number give no day.
    const auto info = parseGeneralInfo(Doc(R"({"settings":{"rtype":{"a":0,"b":2,"c":"3"},"isNotWeekend":0,"auto_move":2,
        "days":{"mon":["x",0,1],"tue":[],"wed":1}}})"));
    EXPECT_TRUE(info.isValid);
    EXPECT_THAT(info.settings, FieldsAre(10, 0, false, 0, 0, 4, false, ElementsAre(0, 2), ElementsAre(Pair("mon", 0))));
    // An rtype that is a text and not a list stands for the full set from 0 to 4.
    EXPECT_THAT(parseTrainingSettings(Doc(R"({"rtype":"1"})")).rtypes, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_FALSE(parseGeneralInfo(Doc("[]")).isValid);
}

TEST(Training, KeepsWhatGoesBackToTheService) {
    using namespace TrainingsStructs;
    // The errors are kept as JSON text, written again without the space. The word "x" is dropped
    // because it isn't an object, and so is the variant whose flag is 1 and not true.
    const auto training = parseTraining(Doc(R"({"queue":null,"errors":{"7": 1},"words":{"x":5,"7":{
        "speakers":[{"accent":"UK"}],"variants":{"ru":[{"key":"a","correct":1},{"key":"b","correct":true}]}}}})"));
    EXPECT_EQ(training.lastIdHistory, 0);
    EXPECT_EQ(training.queue, "");
    EXPECT_EQ(training.errors, R"({"7":1})");
    ASSERT_EQ(training.words.size(), 1u);
    EXPECT_THAT(training.words[0].ruVariants, ElementsAre(Pair("b", true)));
    EXPECT_EQ(training.words[0].speakers.at(0).accent, "uk");
    // A local training, unlike the reply above, keeps an entry that isn't an object and gives it
    // defaults.
    EXPECT_EQ(parseLocalTraining(Doc("[5]")).words.at(0).type, 0);
}

TEST(LevelTest, ReadsQuestionsAndResults) {
    using namespace TestsStructs;
    // Questions keep the order of the reply, "b" before "a", and the last one read gets the
    // lastQuestion flag. Only real tags are cut from the text, so the lone ">" stays.
    const auto test =
        parseTestInfo(R"({"results":{"b":{"question":"<b>5</b> > 3?","video_file_url":"v"},"a":{"id":2}}})");
    ASSERT_EQ(test.results.size(), 2u);
    EXPECT_EQ(test.results[0].question, "5 > 3?");
    EXPECT_EQ(test.results[0].videoFileUrl, "");
    EXPECT_FALSE(test.results[0].lastQuestion);
    EXPECT_TRUE(test.results[1].lastQuestion);

    // A missing percent counts as 0, and " 4x" is read as 4 because the leading space and the
    // trailing letter are tolerated. Answers are numbered from 1 in the order of the reply, and
    // one that isn't a text keeps its place with an empty text.
    const auto result = parseTestResult(R"({"level_test":{"results":{"b":{"percent":40},"a":{}}},"results":[{"file":"f",
        "video_file_preview":"p","comment":"a<br>b<br />c<i>","category_id":" 4x","possible_answers":{"z":"yes","a":1}}]})");
    EXPECT_THAT(result.skillPercents, ElementsAre(40, 0));
    const TestQuestion& question = result.results.at(0);
    EXPECT_EQ(question.comment, "a\nb\nc");
    EXPECT_EQ(question.categoryId, 4);
    EXPECT_EQ(question.videoFilePreview, "");
    EXPECT_THAT(question.answers, ElementsAre(FieldsAre(1, "yes", 1), FieldsAre(0, "", 2)));
}

TEST(Duel, TellsNumbersFromNumericTexts) {
    using namespace DuelStructs;
    // Some fields take only texts and others only numbers: user "15" is read, but the number 27
    // and the score "3" both become 0. "9x" gives 9, and the bare 5 makes no game.
    EXPECT_THAT(parseRunningGamesList(Doc(R"([{"user":"15","opponent":27,"game_id":"9x","user_score":"3"},5])")),
                ElementsAre(FieldsAre(15, 0, 0, 0, 9, 0, 0, 0, "", 0)));
    EXPECT_EQ(parseRatings(Doc(R"({"week":[{"games_count":4,"games_count_day":"2"}]})")).week.at(0).gamesCount, 2);
    EXPECT_THAT(parseFriends(Doc(R"({"105":{"display_name":"Ann"},"7":3})")),
                ElementsAre(FieldsAre(105, "", "Ann", -1, 0, "")));

    // The keys of the round answers are positions counted from 1: the missing "1" and the numeric
    // 5 give 0, and "2" gives 1. A bad round or answer list stays as an empty one so that later
    // rounds keep their index, but a bad question inside a round is dropped.
    const auto game = parseGameInfo(Doc(R"({"display":"question","aCurrentUserRoundAnswers":{"2":"1","3":5},
        "aRoundQuestions":[{"1":{"id":"3"},"2":1},5],"user_answers":[["a",7],"b"]})"));
    EXPECT_EQ(game.display, GameInfoDisplayType::Question);
    EXPECT_THAT(game.currentUserRoundAnswers, ElementsAre(0, 1, 0));
    ASSERT_EQ(game.roundQuestions.size(), 2u);
    EXPECT_EQ(game.roundQuestions[0].questions.size(), 1u);
    EXPECT_THAT(game.userAnswers, ElementsAre(ElementsAre("a", ""), ElementsAre()));
    // The name of the display is matched with regard to case.
    EXPECT_EQ(parseGameInfo(Doc(R"({"display":"Question"})")).display, GameInfoDisplayType::Unknown);
}

// The whole text is compared, so the order of the keys and the use of 0 and 1 for flags are part
// of what is checked. A new key or a changed default must be entered here too.
TEST(Plan, WritesTheTextThatTheServiceTakes) {
    EXPECT_EQ(PersonalPlan::createConfigData({}),
              R"({"plan":{"accent":{"uk":0,"us":0,"au":0,"ir":0},"interest":{"interview":0,"speech":0,"tv-show":0,)"
              R"("cartoons":0,"how-to":0,"movies":0,"news":0,"songs":0},"goals":{"read":1,"write":1,"listening":1,)"
              R"("speak":1,"dictionary":1},"tasks":{"viriruvuruz":1,"grammar":1,"audiozorvic":0,"vitamin":0,"words":0,)"
              R"("duel":0,"dadodaz":0,"pieces":0,"vocabulary":0,"translate":0,"dezozave":0,"crossword":0,"dialogs":0,)"
              R"("podcast":0},"days":{"Monday":0,"Tuesday":0,"Wednesday":0,"Thursday":0,"Friday":0,"Saturday":0,)"
              R"("Sunday":0},"min":60},"level":0,"goal_plan":4,"other":{"gender":1,"user_settings_month":0,)"
              R"("user_settings_day":1,"user_settings_year":1900}})");
}

TEST(Plan, ReadsSettingsAndDropsIncompleteTasks) {
    using namespace PersonalPlan;
    // A listed task is switched on while the defaults stay, so grammar remains 1, and "Duel"
    // doesn't match the lower-case name. For goals, the numbers 3 and -1 become 0, while the text
    // "2" and the missing dictionary keep the default 1.
    const auto config =
        parsePlanConfig(Doc(R"({"tasks":["podcast","Duel"],"goals":{"read":2,"write":3,"listening":"2","speak":-1}})"));
    EXPECT_THAT(config.tasks,
                testing::AllOf(Contains(Pair("podcast", 1)), Contains(Pair("grammar", 1)), Contains(Pair("duel", 0))));
    EXPECT_EQ(config.goals,
              (PlanEntries{{"read", 2}, {"write", 0}, {"listening", 1}, {"speak", 0}, {"dictionary", 1}}));
    EXPECT_EQ(config.userSettingsYear, 0);
    // Input that isn't an object gives the default settings as a whole; an object without a year,
    // as above, gives year 0.
    EXPECT_EQ(parsePlanConfig(Doc("[]")), PlanConfig());

    // The first task is dropped because its is_completed is 1 and not true. The data of the second
    // is kept as JSON text, from which getCountFromTaskData later reads the 3.
    const auto plan = parsePlan(Doc(R"([
        {"type":"test","is_completed":1,"zorvics":1,"data":{},"task_time":1,"task_percent_completed":1},
        {"type":"test","is_completed":true,"zorvics":2,"data":{"count": 3},"task_time":4,"task_percent_completed":5}])"));
    ASSERT_THAT(plan.tasks, ElementsAre(FieldsAre(PlanTaskType::Test, true, 2, 4, 5, 0, R"({"count":3})")));
    EXPECT_EQ(getCountFromTaskData(plan.tasks[0].data), 3);
    EXPECT_EQ(getTitleFromTaskData("["), "");
}

}  // namespace
}  // namespace zorvic::ZorvicStructs
