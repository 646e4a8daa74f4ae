/*
 * Pins down how the content parsers turn JSON into records, above all what they do with values of
 * the wrong type, missing fields and competing names for one field. Most tests parse a small
 * literal and compare the fields; a few check helpers that work on the parsed records, such as
 * merging, progress, and finding a chapter or a paragraph. The expectations include odd results
 * that callers may depend on, so a parser change that breaks one alters how stored or served data
 * is read. The tests share no fixture.
 */
#include <cstdlib>
#include <ctime>

#include "model/content/audio_phrase.h"
#include "model/content/book.h"
#include "model/content/book_text.h"
#include "model/content/dialogue.h"
#include "model/content/grammar.h"
#include "model/content/mailing.h"
#include "model/content/new_content.h"
#include "model/content/phrase_of_day.h"
#include "model/content/podcast.h"
#include "model/content/translation.h"
#include "model/content/video_exercise.h"

namespace zorvic::ZorvicStructs {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Doc = JsonSource;

TEST(SyncInfo, TakesTheFirstAlternativeOfTheRightType) {
    using enum SyncParameterState;
    // The JSON type decides whether a name counts. ID is taken as a number but not as a text,
    // while 3.0 is passed over as a like count and the 5 under the next name is used. Among names
    // of the right type the earlier one wins: me_liked beats isLiked. A whole 50 is not accepted
    // as progress, but 50.5 is.
    const std::pair<const char*, SyncInfo> cases[] = {
        {R"({"ID":12,"post_id":"x"})", {.id = "12"}},
        {R"({"ID":"12","completed":1,"num_likes":3.0})", {}},
        {R"({"vit_id":4,"slug":"s","completed":false})", {.id = "s", .completed = No}},
        {R"({"is_liked":true,"me_liked":2})", {.isLiked = Yes}},
        {R"({"is_liked":0})", {.isLiked = No}},
        {R"({"me_liked":true,"isLiked":false})", {.isLiked = Yes}},
        {R"({"num_likes":"17 likes"})", {.numLikes = 17}},
        {R"({"num_likes":3.0,"likesCount":5})", {.numLikes = 5}},
        {R"({"user_progress":{"value":"30"}})", {.userProgress = 30}},
        {R"({"user_progress":{"value":30},"progress":50})", {}},
        {R"({"user_progress":"45","progress":50.5})", {.userProgress = 50.5}},
        {R"({"comment_count":"4","comments_count":9})", {.commentCount = 9}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseSyncInfo(Doc(text)), expected) << text;
}

TEST(SyncInfo, MergesOnlyWhatIsGiven) {
    SyncInfo state{
        .id = "1", .userText = "hi", .isLiked = SyncParameterState::Yes, .numLikes = 4, .ts = 9, .commentCount = 2};
    SyncInfo expected = state;
    state.merge({});
    EXPECT_EQ(state, expected);
    // Zero likes is a given value and replaces the 4. The count of -1 also counts as given, and is
    // stored as 0.
    state.merge({.isLiked = SyncParameterState::No, .numLikes = 0, .commentCount = -1});
    expected.isLiked = SyncParameterState::No;
    expected.numLikes = expected.commentCount = 0;
    EXPECT_EQ(state, expected);
}

TEST(Dates, AreReadInTheDevicesZone) {
    // POSIX zone texts have the sign reversed, so MSK-3 lies three hours east of UTC: 03:00 on 2
    // January there is midnight UTC, 86400 seconds. tzset makes the change take effect, and it
    // lasts for the rest of the process.
    setenv("TZ", "MSK-3", 1);
    tzset();
    EXPECT_EQ(convertTimestamp("1970-01-02 03:00:00"), 86400);
    EXPECT_EQ(convertTimestamp("1970-01-02"), -1);
    const auto task = TranslateDayStructs::parseTranslateDay(R"({"date_url":"01-01-1970","text":"it\\'s"})");
    // This is 14:47:03 UTC, or 17:47:03 in the zone set above: a date without a time gets a fixed
    // time of day.
    EXPECT_EQ(task.sortDate(), 14 * 3600 + 47 * 60 + 3);
    EXPECT_EQ(task.text, "it's");
    // An empty date gives -1 and a missing one 0, so the two can be told apart.
    EXPECT_EQ(TranslateDayStructs::parseTranslateDay(R"({"date_url":""})").dateTimestamp, -1);
    EXPECT_EQ(TranslateDayStructs::parseTranslateDay("{}").dateTimestamp, 0);
}

TEST(Feed, KeepsAnEntrysRecordForItsOwnReader) {
    // The inner record has a type of its own, which must not mix with the type of the entry. The
    // text "3" is read as 2, while the number 3 is not accepted and leaves 0.
    const auto entry = parseNewContentPreview(Doc(R"({"type":"vitamin","data":{"vit_id":"a","type":"3"}})"));
    EXPECT_EQ(entry.type, NewContentType::Mailing);
    EXPECT_EQ(MailingStructs::parseMailing(entry.data).type, 2);
    EXPECT_EQ(MailingStructs::parseMailing(R"({"type":3})").type, 0);
    const auto odd = parseNewContentPreview(Doc(R"({"type":"Podcast","data":[1]})"));
    EXPECT_EQ(odd.type, NewContentType::Unknown);
    EXPECT_EQ(odd.data, "");
}

TEST(VideoExercise, PrefersMetasToTheItem) {
    using namespace ViriruvuruzStructs;
    using enum FilterAccent;
    // Unknown accents in a list are dropped, but a repeated one stays. The outer list then adds
    // just what is not there yet, here British. The address comes from imageUrl rather than img,
    // with its space escaped.
    const auto preview = parseViriruvuruzPreview(R"({"difficulty":1,"imageUrl":"a b","img":"c",
        "metas":{"difficulty":4,"accent":["us","xx","us"]},"accents":["us","uk"]})");
    EXPECT_EQ(preview.difficulty, FilterDifficult::Hard);
    EXPECT_THAT(preview.accents, ElementsAre(American, American, British));
    EXPECT_EQ(preview.img, "a%20b");
    // A single unknown accent becomes None, unlike one inside a list, which vanishes.
    EXPECT_THAT(parseViriruvuruzPreview(R"({"accent":"xx","accents":["ir",5]})").accents, ElementsAre(None, Irish));
}

TEST(VideoExercise, ReadsPhrasesAndNamesCategories) {
    using namespace ViriruvuruzStructs;
    // The number among the subtitles is skipped, but an object with a start of the wrong type is
    // kept, with start 0. That leaves two phrases out of three entries.
    const auto exercise = parseViriruvuruz(R"({"subtitles":[1,{"start":"1"},
        {"start":1.25,"finish":3,"by_words":[{"data_base":"go"}],"zorvics":[{"clean_word":"went"}]}]})");
    ASSERT_EQ(exercise.phrases.size(), 2u);
    EXPECT_EQ(exercise.phrases[0].start, 0);
    // Both times are exact in binary, so the difference can be compared without a tolerance.
    EXPECT_EQ(exercise.phrases[1].finish - exercise.phrases[1].start, 1.75);
    EXPECT_EQ(exercise.phrases[1].words.at(0).dataBase, "go");
    EXPECT_EQ(exercise.phrases[1].zorvics.at(0).cleanWord, "went");
    const auto textOf = [](const std::string& key) { return "<" + key + ">"; };
    // The key has its hyphen turned into an underscore before the lookup. Case matters: with a
    // capital letter the category is unknown and the name is empty.
    EXPECT_EQ(categoryName("how-to", textOf), "<how_to>");
    EXPECT_EQ(categoryName("How-to", textOf), "");
}

TEST(Grammar, TiesExpressionsToTheirPhraseAndMarksOfferedWords) {
    using namespace GrammarStructs;
    // The expression names post 9 and piece 1, but gets the exercise's 500 and its phrase's 3
    // instead. In the category list it is the number that is kept, as a text, and the text "13"
    // that is dropped.
    const auto exercise = parseExercise(R"({"id":500,"teacher":{"id":25},"preview_data":{"root_cat_id":[12,"13"]},
        "subtitles":[{"piece_index":"3","expressions":[{"post_id":9,"piece_index":1}]}]})");
    EXPECT_EQ(exercise.teacherId, -1);
    EXPECT_THAT(exercise.preview.rootCatIds, ElementsAre("12"));
    EXPECT_EQ(exercise.subtitles.at(0).expressions.at(0).postId, 500);
    EXPECT_EQ(exercise.subtitles.at(0).expressions.at(0).pieceIndex, 3);
    // The bare "c" gives no pair, yet mixedIndex is 2, the place of "b" when "c" is counted. An
    // index of null marks a word as not offered. With the type "default" the index stays -1.
    const Doc task(R"({"type":"mixed","mixed_words":[{"word":"a","index":0},"c",{"word":"b","index":null}]})");
    EXPECT_THAT(parseZorvic(task).mixedWords, ElementsAre(Pair("a", true), Pair("b", false)));
    EXPECT_EQ(parseZorvicWord(task).mixedIndex, 2);
    EXPECT_EQ(parseZorvicWord(Doc(R"({"type":"default","mixed_words":[{"index":0}]})")).mixedIndex, -1);
}

TEST(Translation, ReadsChecksRemarksAndProgress) {
    using namespace TranslateStructs;
    // The outer piece index wins over the one in the preview. The phrase 5 is kept as an empty
    // record, so later phrases keep their places. A phrase's own isCorrect overrides the one in
    // its diffs, but without diffs it has no effect there.
    const auto exercise = parseTranslate(R"({"currentPieceIndex":4,"preview_data":{"current_piece_index":1},
        "phrases":[5,{"isCorrect":true,"hints":["<b>yes</b>",5],"declinedHashes":{"h":{"status":3}}},
        {"isCorrect":true,"diffs":{"isCorrect":false,"words":[1]}}]})");
    EXPECT_EQ(exercise.previewData.syncInfo.currentPieceIndex, 4);
    ASSERT_EQ(exercise.phrases.size(), 3u);
    EXPECT_FALSE(exercise.phrases[1].diffs.isCorrect);
    EXPECT_THAT(exercise.phrases[1].hints, ElementsAre("yes"));
    EXPECT_EQ(exercise.phrases[1].declinedHashes.at(0).status, 3);
    EXPECT_TRUE(exercise.phrases[2].diffs.isCorrect);
    EXPECT_EQ(exercise.phrases[2].diffs.words.at(0).consequtiveDiffType, kNotGiven);
    // A total of zero gives 0, and results are held between 0 and 100. Fractions are cut, not
    // rounded, so 2 of 3 is 66. Since 0.53 has no exact binary form, 53 of 100 lands just below 53
    // and is cut to 52.
    for (auto [done, total, percent] : {std::array{3, 0, 0}, {5, 4, 100}, {-1, 4, 0}, {2, 3, 66}, {53, 100, 52}}) {
        EXPECT_EQ(calcUserProgress(done, total), percent);
    }
}

TEST(Podcast, CleansItsPreviewAndReadsTheTranscript) {
    // Just the first line break is taken out of audio_src; the one at the end stays. The category
    // id is read up to the first character that is no digit, so "17x" is 17.
    const auto podcast = PodcastStructs::parsePodcast(R"({"audio_src":"a\r\nb\r\n","audio_download_url":"c\r",
        "isRegular":false,"category_id":"17x","category_name":"Команда Zorvic English",
        "paragraphs":[{"sentences":[{"pieces":[{"tokens":[{"text":"Hi","after":" "},{"text":"all"}]}]}]}]})");
    EXPECT_EQ(podcast.previewInfo.audioSrc, "ab\r\n");
    EXPECT_EQ(podcast.previewInfo.audioDownloadUrl, "c");
    EXPECT_EQ(podcast.previewInfo.isNotRegular, 1);
    EXPECT_EQ(podcast.previewInfo.categoryId, 17);
    EXPECT_EQ(podcast.previewInfo.categoryName, "Zorvic English Team");
    const auto& pieces = podcast.paragraphs.at(0).sentences.at(0).pieces;
    EXPECT_EQ(pieces.at(0).start, -1);
    EXPECT_EQ(sentenceText(pieces), "Hi all");
}

TEST(Book, DerivesItsStateFromTheReadingProgress) {
    using namespace BooksStructs;
    // Type "a" goes to the authors and "d" to the dictors, while "ab" and the bare 5 go to
    // neither. The progress comes out as a full 100, although 59.9 of 60 seconds is a little less.
    const auto book = parseBookPreview(R"({"duration":60,"progress":[{"finished":2,"audio_progress":59.9}],
        "dictor_and_authors":[{"type":"a"},{"type":"d","accent":"us"},{"type":"ab"},5]})");
    EXPECT_EQ(book.syncInfo.completed, SyncParameterState::Yes);
    EXPECT_EQ(book.syncInfo.userProgress, 100);
    EXPECT_EQ(book.authors.size(), 1u);
    EXPECT_EQ(book.dictors.at(0).accent, FilterAccent::American);
    EXPECT_EQ(parseBookPreview(R"({"duration":200,"progress":[{"audio_progress":199}]})").syncInfo.userProgress, 99.5);
    EXPECT_EQ(parseBookPreview(R"({"progress":[{"finished":1},{}]})").syncInfo.completed, SyncParameterState::No);
    EXPECT_EQ(parseBookPreview("[]").syncInfo, SyncInfo());
    EXPECT_EQ(parseBookAdditionalInfo(R"({"book":{"content":{"ID":42}}})").id, "42");
}

TEST(Book, FindsTheChapterAndParagraphOfAPoint) {
    using namespace BooksStructs;
    // Chapters are not ordered by key: "2" starts at 1 and comes first. A start belongs to its own
    // chapter, so 312.5 is already in the second, and a time before the first start gives -1.
    const auto info =
        parseBookAnnotationInfo(R"({"annotation":{"2":{"timecodeGlobal":1},"1":{"timecodeGlobal":312.5}}})");
    EXPECT_THAT((std::array{info.chapterAt(0), info.chapterAt(312.4f), info.chapterAt(312.5f)}), ElementsAre(-1, 0, 1));
    // The bare 5 still takes place 0, so the real paragraphs are 1 and 2. An end is exclusive:
    // 3.99 is in the first of them and 4 in the next. An unknown audio gives -1.
    const auto text = parseBookTextPage(R"({"page":[5,{"id":1,"sentences":[{"audio":"a","end":4}]},
        {"id":2,"sentences":[{"audio":"a","end":9.5}]}]})");
    EXPECT_EQ(text.page.size(), 3u);
    EXPECT_THAT((std::array{text.paragraphAt("a", 3.99f), text.paragraphAt("a", 4), text.paragraphAt("b", 0)}),
                ElementsAre(1, 2, -1));
}

TEST(Book, BookmarksKeepTheirStoredForm) {
    // The text is compared byte for byte, so the order of the keys and the escapes are part of the
    // stored form, and reading it must give the same bookmarks back.
    const std::vector<BooksStructs::BookBookmark> bookmarks = {{"17", "9", 301, "He said \"no\".\n"}};
    const std::string text = R"([{"book_id":"17","segment_id":"9","time":301,"sentence":"He said \"no\".\n"}])";
    EXPECT_EQ(BooksStructs::getBookmarksData(bookmarks), text);
    EXPECT_EQ(BooksStructs::parseBookmarks(text), bookmarks);
    EXPECT_EQ(BooksStructs::getBookmarksData({}), "[]");
}

TEST(AudioPhrase, IsIdentifiedByLessonAndPiece) {
    using AudiozorvicStructs::parseAudiozorvicPreviewInfo;
    // The id joins the lesson and the piece, or is the lesson alone when no piece is given. A null
    // translation falls back to phrase_ru. In the wordset, numbers become texts, the true is
    // dropped, and an empty list is kept.
    const auto phrase = parseAudiozorvicPreviewInfo(Doc(R"({"post_id":451,"piece_index":"3","translation":null,
        "phrase_ru":"да","wordset":[7,[1,"a",true],[]]})"));
    EXPECT_EQ(phrase.syncInfo.id, "451_3");
    EXPECT_EQ(phrase.translation, "да");
    EXPECT_THAT(phrase.wordset, ElementsAre(ElementsAre("1", "a"), ElementsAre()));
    EXPECT_EQ(parseAudiozorvicPreviewInfo(Doc(R"({"post_id":451})")).syncInfo.id, "451");
}

TEST(Dialogue, ReadsLinksAsNumbersAndHistoryAsTexts) {
    // Links must be whole JSON numbers, so "4" and 5.0 are dropped while -1 stays. The history
    // wants texts instead: the number 13 is read as 0 and the plain true as false.
    const auto dialogue = DialoguesStructs::parseDialogue(R"({"phrases":[{"next_phrases_ids":[3,"4",5.0,-1]},7],
        "history":[{"replica_id":"12","is_user_replica":"2"},{"replica_id":13,"is_user_replica":true},4]})");
    ASSERT_EQ(dialogue.phrases.size(), 2u);
    EXPECT_THAT(dialogue.phrases[0].nextPhrasesIds, ElementsAre(3, -1));
    EXPECT_THAT(dialogue.history, ElementsAre(Pair(12, true), Pair(0, false)));
}

}  // namespace
}  // namespace zorvic::ZorvicStructs
