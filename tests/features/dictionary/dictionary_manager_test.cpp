/*
 * Tests the manager behind the word and phrase lists against prepared server replies and files on
 * disk. A load asks for a stamp first and fetches the list when the stamp is new or the stored
 * list can't be used. Requests and sorts finish in the background and queue their results; settle
 * lets them complete and arrive, so a test that acts before it meets the manager with work under
 * way. The callbacks add to one shared string, which also counts the loads made by the helpers.
 */
#include <thread>

#include "base/files.h"
#include "base/text/split.h"
#include "engine/actions/ui_thread.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using Catalog = VideoDictionaryAPIManager::CatalogType;
using Sort = ZorvicStructs::FilterSort;

constexpr char kStamp[] = "/api/dict2/get_dict_ts.php";
constexpr char kWords[] = "/api/dict2/mywords.php";
constexpr char kAdd[] = "/api/dict2/add.php";
constexpr char kDelete[] = "/api/dict2/delete.php";
constexpr char kImport[] = "/api2/dictionary/addWordsFromMassImport";
constexpr char kPhrases[] = "/api2/userDictionary/getAllPhrases";
constexpr char kAddPhrase[] = "/api2/userDictionary/addPhrase";
constexpr char kDeletePhrases[] = "/api2/userDictionary/deletePhrases";

JsonValue word(int id, const char* text, const char* translation = "") {
    return JsonValue::object({{"user_word_id", id}, {"word", text}, {"translation", translation}});
}

std::string wordsReply(int stamp, JsonValue::Array words) {
    return JsonValue::object({{"ts", stamp}, {"words", JsonValue::array(std::move(words))}}).toString();
}

// Takes the phrases as ready JSON objects separated by commas. This reply nests its payload under
// "response", while the words reply keeps it at the top level.
std::string phrasesReply(int stamp, const std::string& phrases) {
    return R"({"status":true,"response":{"ts":)" + std::to_string(stamp) + R"(,"phrases":[)" + phrases + "]}}";
}

class DictionaryThreads : public CoreTest {
protected:
    DictionaryThreads() {
        signIn(7);
        restart();
        serve(10, {word(3, "pear", "груша"), word(2, "Zebra", "Зебра"), word(1, "apple", "яблоко")});
    }
    // Unfinished work may still call back into outcomes, so it has to end before the members are
    // destroyed.
    ~DictionaryThreads() override { settle(); }

    // Destroys the manager and builds a new one in its place, so the lists it then holds must come
    // from disk.
    void restart() { dictionary.emplace(); }
    void serve(int stamp, JsonValue::Array words,
               const std::string& phrases = R"({"id":2,"phrase_en":"Two."},{"id":1,"phrase_en":"One."})") {
        server.reply(kStamp, R"({"ts":)" + std::to_string(stamp) + "}");
        server.reply(kWords, wordsReply(stamp, std::move(words)));
        server.reply(kPhrases, phrasesReply(stamp, phrases));
    }
    void loadWords() {
        dictionary->requestUserWords(done, failed);
        settle();
    }
    void loadPhrases() {
        dictionary->requestDictionaryPhrases(done, failed);
        settle();
    }
    // Returns without settling, so a test can act while the request is under way. The & in the
    // part of speech shows whether the value is encoded.
    void startAdding(const std::string& text, const std::string& translation = {}) {
        VideoDictionaryAPIManager::AddWordParameter parameter;
        parameter.word = text;
        parameter.translation = translation;
        parameter.partOfSpeech = "a&b";
        dictionary->requestAddWord(parameter, done, refused);
    }
    std::string listed() const {
        std::vector<std::string> texts;
        for (const auto& entry : dictionary->_words) texts.push_back(entry.word);
        return ZorvicStringUtils::join(texts, " ");
    }
    static std::string wordsPath() { return CacheManager::getDataPath(DataType::DictionaryWords, {}); }

    std::optional<VideoDictionaryAPIManager> dictionary;
    // "+" for each success, "-" for each failure.
    std::string outcomes;
    OnDone done = [this] { outcomes += "+"; };
    OnError failed = [this] { outcomes += "-"; };
    VideoDictionaryAPIManager::OnUpdateError refused = [this](auto) { outcomes += "-"; };
};

TEST_F(DictionaryThreads, ServesTheCachedListAfterARestartAndFetchesOnlyForANewStamp) {
    loadWords();
    restart();
    // No load has run since the restart, so this list comes from the file. The load after it finds
    // stamp 10 unchanged and asks for no words.
    EXPECT_EQ(listed(), "pear Zebra apple");
    loadWords();
    EXPECT_EQ(server.requests(kWords).size(), 1);

    serve(11, {word(4, "plum")});
    loadWords();
    EXPECT_EQ(listed(), "plum");
    EXPECT_EQ(outcomes, "+++");
}

TEST_F(DictionaryThreads, EachListRefreshesThoughTheOtherTookTheNewStampFirst) {
    loadWords();
    loadPhrases();
    EXPECT_EQ(dictionary->_phrases.size(), 2);

    // The words take stamp 11 first. If both lists shared one stamp, the phrases would pass for
    // current and phrase 5 would not be fetched.
    serve(11, {word(4, "plum")}, R"({"id":5,"phrase_en":"Five."})");
    loadWords();
    restart();
    loadPhrases();
    EXPECT_EQ(dictionary->getPhraseID("Five."), 5);
    EXPECT_FALSE(dictionary->isPhraseInDictionary("five."));
}

TEST_F(DictionaryThreads, SortsAndPlacesANewWordInEachOrder) {
    // Date order follows the ids, 1 to 4. Alphabetical order ignores case; by bytes, Zebra would
    // come before apple.
    const std::pair<Sort, const char*> cases[] = {{Sort::DateAscending, "apple Zebra pear Fig"},
                                                  {Sort::DateDescending, "Fig pear Zebra apple"},
                                                  {Sort::AlphabetAscending, "apple Fig pear Zebra"},
                                                  {Sort::AlphabetDescending, "Zebra pear Fig apple"}};
    // The entry with id -1 must not enter the list.
    server.reply(kAdd, wordsReply(11, {word(4, "Fig"), word(-1, "skipped")}));
    for (const auto& [sort, expected] : cases) {
        dictionary->resetManager();
        dictionary->setCurrentSort(sort);
        loadWords();
        startAdding("Fig");
        settle();
        EXPECT_EQ(listed(), expected);
        // Sorting the whole list must agree with the place the new word was given on arrival.
        dictionary->sortDictionary({}, Catalog::Words);
        settle();
        EXPECT_EQ(listed(), expected);
    }
    EXPECT_THAT(server.requests(kAdd)[0].target, EndsWith("&word=Fig&part_of_speech=a%26b"));
}

TEST_F(DictionaryThreads, FindsWordsInAnyCaseAndDoesNotAddOneTwice) {
    loadWords();
    EXPECT_EQ(dictionary->getUserWordID("zEBRA", "зЕБРА"), 2);
    EXPECT_EQ(dictionary->getUserWordID("Pear", ""), 3);
    // "apples" isn't listed, but its base form is. The next lookup fails because the translation
    // belongs to another entry.
    EXPECT_EQ(dictionary->getUserWordID("apples", "apple", "яблоко"), 1);
    EXPECT_FALSE(dictionary->isWordInDictionary("pear", "яблоко"));
    EXPECT_FALSE(dictionary->isWordInDictionary("", ""));
    // This capital takes more bytes than its small letter.
    dictionary->_words.push_back({.word = "English", .translation = "İngiliz"});
    dictionary->_words.back().userWordId = 9;
    EXPECT_EQ(dictionary->getUserWordID("english", "İngiliz"), 9);

    // Word and translation are both listed apart from case, so this succeeds at once: the second +
    // is there before anything settles.
    startAdding("PEAR", "Груша");
    EXPECT_EQ(outcomes, "++");
    startAdding("pear");
    settle();
    EXPECT_EQ(server.requests(kAdd).size(), 1);
}

TEST_F(DictionaryThreads, EveryoneWaitingForASortIsCalledUnlessItsOrderIsNoLongerWanted) {
    loadWords();
    // Left unsettled, so loadWords starts a second load beside it; both callbacks must run.
    dictionary->requestUserWords(done, failed);
    loadWords();
    EXPECT_EQ(outcomes, "+++");

    dictionary->setCurrentSort(Sort::DateAscending);
    dictionary->sortDictionary(done, Catalog::Words);
    dictionary->sortDictionary(done, Catalog::Phrases);
    // The wanted order changes before the sorts arrive, so neither may call its done or change the
    // list.
    dictionary->setCurrentSort(Sort::DateDescending);
    settle();
    EXPECT_EQ(outcomes, "+++");
    EXPECT_EQ(listed(), "pear Zebra apple");
}

TEST_F(DictionaryThreads, ASortKeepsWhatWasDeletedMeanwhileDeleted) {
    loadWords();
    server.reply(kDelete, R"({"ts":11})");
    dictionary->requestDeleteWord({"3", "-1", ""}, done, refused);
    // The reply waits in the queue, and then behind it the sort of the file as it was.
    while (WorkInFlight::count() > 0) std::this_thread::yield();
    dictionary->setCurrentSort(Sort::AlphabetAscending);
    // Reads the file while it still holds pear, as the delete reply hasn't been handled. Settling
    // then runs the reply first and the sort second, and the older data must not bring pear back.
    dictionary->sortDictionary(done, Catalog::Words);
    while (WorkInFlight::count() > 0) std::this_thread::yield();
    settle();
    EXPECT_EQ(listed(), "apple Zebra");
    EXPECT_EQ(server.requests(kDelete)[0].body, "id=3");
    EXPECT_EQ(outcomes, "+++");
}

TEST_F(DictionaryThreads, ADamagedFileLosesNothingAndIsFetchedAgain) {
    loadWords();
    // Cut off in the middle of a key, so it can't be parsed. The sort has to work from the list in
    // memory, and the next load writes the file anew although the stamp is still 10.
    files::write(wordsPath(), "{\"ts\":10,\"wor");
    dictionary->setCurrentSort(Sort::AlphabetAscending);
    dictionary->sortDictionary(done, Catalog::Words);
    settle();
    EXPECT_EQ(listed(), "apple pear Zebra");
    loadWords();
    EXPECT_THAT(CacheManager::getString(wordsPath()), HasSubstr("apple"));

    // With the file gone, the stamp 11 that comes with the added word must not pass for a complete
    // stored list: after the restart both served words have to be fetched. Their order, apple
    // before fig, also shows that the chosen sort outlives the manager.
    files::remove(wordsPath());
    server.reply(kAdd, wordsReply(11, {word(4, "fig")}));
    startAdding("fig");
    settle();
    EXPECT_EQ(listed(), "apple fig pear Zebra");
    serve(11, {word(4, "fig"), word(1, "apple")});
    restart();
    loadWords();
    EXPECT_EQ(listed(), "apple fig");
}

TEST_F(DictionaryThreads, AResetFailsWhatIsUnderWayAndNothingOfItArrives) {
    loadWords();
    server.reply(kAdd, wordsReply(11, {word(4, "fig")}));
    // An add, a sort and a phrase load are all open when the reset comes. Each must report
    // failure, the three minuses, and the add may not write fig to the file.
    startAdding("fig");
    dictionary->sortDictionary(done, Catalog::Words, failed);
    dictionary->requestDictionaryPhrases(done, failed);
    dictionary->resetManager();
    settle();
    EXPECT_EQ(outcomes, "+---");
    EXPECT_EQ(listed(), "");
    EXPECT_TRUE(dictionary->_phrases.empty());
    EXPECT_EQ(dictionary->_timestamp, -1);
    EXPECT_THAT(CacheManager::getString(wordsPath()), Not(HasSubstr("fig")));
}

TEST_F(DictionaryThreads, UnusableRepliesAndIdsFail) {
    for (const char* path : {kStamp, kAdd, kDelete, kAddPhrase, kDeletePhrases}) server.reply(path, "{}");
    server.reply(kImport, "{}", 500);
    loadWords();
    startAdding("fig");
    dictionary->requestDeleteWord({"1"}, done, refused);
    dictionary->requestDeleteWord({"", "-1"}, done, refused);
    dictionary->requestAddPhrase({}, "post", done, refused);
    dictionary->requestDeletePhrases({"1"}, done, refused);
    // Fails without being sent, like the unusable word ids above. The body has the form ids=[2,8],
    // so a bracket inside an id would close the list early.
    dictionary->requestDeletePhrases({"1]"}, done, refused);
    dictionary->requestAddMultipleWords({}, "test", done, failed);
    settle();
    EXPECT_EQ(outcomes, "--------");
    EXPECT_EQ(server.requests(kDelete).size(), 1);
    EXPECT_EQ(server.requests(kDeletePhrases).size(), 1);
}

TEST_F(DictionaryThreads, AMassImportIsEncodedAndForcesTheNextLoad) {
    loadWords();
    server.reply(kImport, "");
    VideoDictionaryAPIManager::AddWordParameter parameter;
    parameter.wordId = "5";
    parameter.translation = "a&b";
    dictionary->requestAddMultipleWords({parameter}, "test", done, failed);
    settle();
    // The JSON is encoded as a whole, so the & in the translation can't split the form field.
    EXPECT_EQ(server.requests(kImport)[0].body,
              "words=" + percentEncode(R"([{"word_id":"5","part_of_speech":"","translate":"a&b","isActive":1,)"
                                       R"("externalPostType":"test"}])"));
    // The server's stamp is still 10, so the second words request is due to the import alone.
    loadWords();
    EXPECT_EQ(server.requests(kWords).size(), 2);
}

TEST_F(DictionaryThreads, PhraseEditsReachTheSignalsAndTheFile) {
    loadPhrases();
    std::vector<std::string> signalled;
    dictionary->_phrase_added_signal.connect(this, [&](const std::string& text) { signalled.push_back(text); });
    dictionary->_phrase_deleted_signal.connect(this, [&](const std::string& id) { signalled.push_back(id); });
    server.reply(kAddPhrase, R"({"success":true,"id":9})");
    server.reply(kDeletePhrases, R"({"status":true})");
    VideoDictionaryAPIManager::DictionaryPhrase phrase;
    phrase.phraseEn = "Say \"hi\".";
    dictionary->requestAddPhrase(phrase, "post", done, refused);
    settle();
    // 8 is not among the phrases, yet it is sent and signalled just like 2.
    dictionary->requestDeletePhrases({"2", "8"}, done, refused);
    settle();
    EXPECT_THAT(signalled, ElementsAre(phrase.phraseEn, "2", "8"));
    EXPECT_EQ(server.requests(kDeletePhrases)[0].body, "ids=[2,8]");

    restart();
    dictionary->setCurrentCatalog(1);
    dictionary->setCurrentSort(Sort::DateAscending);
    // The new manager has loaded nothing from the server: the phrases come from the file, where 2
    // is gone and the added one has kept its quotes.
    dictionary->sortDictionary(done, Catalog::Phrases);
    settle();
    phrase.id = 9;
    EXPECT_THAT(dictionary->_phrases, ElementsAre(testing::Field(&decltype(phrase)::id, 1), phrase));
}

TEST_F(DictionaryThreads, CachesMissingSoundsUnderTheirFetchForm) {
    server.reply("/give-up.mp3", "sound");
    // The space becomes a hyphen in the request, while lookups go on using the original URL.
    const std::string url = server.url("/give up.mp3");
    EXPECT_EQ(dictionary->getSoundPath(url), "");
    for (int round = 0; round < 2; ++round) {
        // The same sound twice in one call, and again in the second round, may cost one request in
        // total.
        dictionary->startCacheAudio({"", url, url});
        settle();
    }
    EXPECT_EQ(files::read(dictionary->getSoundPath(url)), "sound");
    EXPECT_EQ(server.requests("/give-up.mp3").size(), 1);
}

}  // namespace
}  // namespace zorvic
