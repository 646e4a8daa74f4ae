// VideoDictionaryAPIManager: finding, adding and deleting words and phrases.

#include <algorithm>

#include "base/clock.h"
#include "base/text/ascii.h"
#include "base/text/convert.h"
#include "base/text/letters.h"
#include "core/analytics/analytics_helper.h"
#include "features/dictionary/store/dictionary_list.h"
#include "features/dictionary/video_dictionary_api_manager.h"

namespace zorvic {
namespace {

using namespace ZorvicStructs::VideoDictionaryStructs;
using ZorvicStringUtils::toLower;
using ZorvicStructs::WordFullInfoNamespace::parseWordBaseInfo;
using ZorvicStructs::WordFullInfoNamespace::WordBaseInfo;

constexpr int kSearchPageSize = 20;
constexpr unsigned char kLastAsciiByte = 0x7f;

// Every row on screen scans the whole dictionary, so most entries must be told apart without being converted.
bool matches(const std::string& text, const std::string& lowerCase) {
    // lowerCase must be lowered already. Cats against cat fails at index 3, Ca against cat gets
    // through the loop and fails on length, and a byte above 0x7f hands the whole text to the full
    // conversion, since folding ASCII is not enough for it.
    for (size_t index = 0; index < text.size(); ++index) {
        const unsigned char byte = text[index];
        if (byte > kLastAsciiByte) return toLower(text) == lowerCase;
        if (index == lowerCase.size() || static_cast<char>(ascii::toLower(byte)) != lowerCase[index]) return false;
    }
    return text.size() == lowerCase.size();
}

// The order is kept, so requestDeletePhrases can compare the result with its input to see whether
// anything was dropped.
std::vector<std::string> validIds(std::vector<std::string> ids) {
    std::erase_if(ids, [](const std::string& id) { return id.empty() || !ZorvicStringUtils::isOnlyDigits(id); });
    return ids;
}

// Expects ids made of digits only, which both delete requests make sure of. Repeated ids merge in
// the set.
std::set<int> numbersOf(const std::vector<std::string>& ids) {
    std::set<int> numbers;
    for (const std::string& id : ids) numbers.insert(ZorvicStringUtils::leadingInt(id));
    return numbers;
}

ApiRequest addWordRequest(const std::string& text, const AddWordParameter& word) {
    ApiRequest request("/api/dict2/add.php");
    request.param("word", text);
    // -1 stands for no post or no piece. Such values and empty texts are left out of the request
    // instead of being sent blank.
    if (word.postId != -1) request.param("post_id", word.postId);
    if (word.pieceIndex != -1) request.param("piece_index", word.pieceIndex);
    if (!word.translation.empty()) request.param("translation", word.translation);
    if (!word.partOfSpeech.empty()) request.param("part_of_speech", word.partOfSpeech);
    return request;
}

// Replies about phrases carry no stamp. One of the device's own makes the next check fetch the list.
int deviceStamp() {
    return static_cast<int>(Clock::now());
}

}  // namespace

bool VideoDictionaryAPIManager::isWordInDictionary(const std::string& word, const std::string& translation) const {
    return getUserWordID(word, translation) != kNoId;
}

// An empty translation accepts any entry for the word, and the first match in the list's present
// order wins. When a word has several translations, the id found can therefore change with the
// sort.
int VideoDictionaryAPIManager::getUserWordID(const std::string& word, const std::string& translation) const {
    if (word.empty()) return kNoId;
    const auto found = std::ranges::find_if(
        _words, [wanted = toLower(word), meaning = toLower(translation)](const WordBaseInfo& entry) {
            return matches(entry.word, wanted) && (meaning.empty() || matches(entry.translation, meaning));
        });
    return found == _words.end() ? kNoId : found->userWordId;
}

int VideoDictionaryAPIManager::getUserWordID(const std::string& word, const std::string& baseWord,
                                             const std::string& translation) const {
    const int id = getUserWordID(word, translation);
    // The word as given goes first, and its base form is tried only if that fails. An empty base
    // form finds nothing.
    return id != kNoId ? id : getUserWordID(baseWord, translation);
}

void VideoDictionaryAPIManager::requestAddWord(const AddWordParameter& word, OnDone onDone, OnUpdateError onError) {
    AnalyticsHelper::sendExponeaEventActivation(AnalyticsHelper::ExponeaProductType::DictionaryAddWord);
    // The base form is what gets sent when there is one, so the check for a duplicate below uses
    // it as well.
    const std::string& text = word.baseWord.empty() ? word.word : word.baseWord;
    // Stricter than getUserWordID: here an empty translation matches only an entry that has none,
    // so a word known under one translation can still be added under another.
    const auto isSame = [wanted = toLower(text), meaning = toLower(word.translation)](const WordBaseInfo& entry) {
        return matches(entry.word, wanted) && matches(entry.translation, meaning);
    };
    // An entry already there counts as success, without a request or a signal.
    if (std::ranges::any_of(_words, isSame)) return callIfSet(onDone);
    sendUpdate(
        addWordRequest(text, word), [this](Json reply) { return applyAddedWords(reply); }, std::move(onDone),
        std::move(onError));
}

// sendUpdate reports success only when this returns true, so a reply without a stamp changes
// nothing and ends in the error callback.
bool VideoDictionaryAPIManager::applyAddedWords(Json reply) {
    const int stamp = parseTsFromWordsAPI(reply);
    if (stamp == kNoStamp) return false;
    DictionaryList added;
    JsonValue::Array entries;
    // A refresh may have brought the same entries already.
    std::set<int> ids;
    for (Json entry : reply["words"].elements()) {
        const WordBaseInfo word = parseWordBaseInfo(entry);
        // getUserWordID returns kNoId for a word it cannot find, so an entry carrying that id
        // would look absent.
        if (word.userWordId == kNoId) continue;
        std::erase_if(_words, [&](const WordBaseInfo& old) { return old.userWordId == word.userWordId; });
        DictionaryList::insert(_words, word, sortOf(CatalogType::Words));
        added.words.push_back(word);
        entries.emplace_back(entry);
        ids.insert(word.userWordId);
    }
    // The ids are passed as removed ones too, so that the file's old copies of these entries are
    // replaced and not doubled.
    recordEdit(CatalogType::Words, stamp, std::move(entries), ids);
    startCacheAudio(added.audioUrls());
    // Sent once for the whole reply, after the list and the file have been dealt with, so
    // listeners that query the manager see the new words.
    _word_added_signal({});
    return true;
}

void VideoDictionaryAPIManager::requestDeleteWord(const std::vector<std::string>& ids, OnDone onDone,
                                                  OnUpdateError onError) {
    // Bad ids are dropped and the rest still go out; the error comes at once only when none is
    // left. The reply is later applied to this same filtered list.
    const std::vector<std::string> valid = validIds(ids);
    if (valid.empty()) return callIfSet(onError, UpdateError::NotConfirmed);
    sendUpdate(
        ApiRequest("/api/dict2/delete.php").encodedField("id", encodeList(valid)),
        [this, valid](Json reply) { return applyDeletedWords(reply, valid); }, std::move(onDone), std::move(onError));
}

bool VideoDictionaryAPIManager::applyDeletedWords(Json reply, const std::vector<std::string>& ids) {
    const int stamp = parseTsFromWordsAPI(reply);
    if (stamp == kNoStamp) return false;
    const std::set<int> numbers = numbersOf(ids);
    std::erase_if(_words, [&](const WordBaseInfo& word) { return numbers.contains(word.userWordId); });
    recordEdit(CatalogType::Words, stamp, {}, numbers);
    for (const std::string& id : ids) _word_deleted_signal(id);
    return true;
}

// Sends all the words in one request and takes no entries from the reply. Clearing the timestamp
// makes the next requestUserWords wait for the service and load the list anew instead of answering
// from memory.
void VideoDictionaryAPIManager::requestAddMultipleWords(const std::vector<AddWordParameter>& words,
                                                        const std::string& externalPostType, OnDone onDone,
                                                        OnError onError) {
    JsonValue entries = JsonValue::array();
    for (const AddWordParameter& word : words) {
        entries.push(JsonValue::object({{"word_id", word.wordId},
                                        {"part_of_speech", word.partOfSpeech},
                                        {"translate", word.translation},
                                        {"isActive", 1},
                                        {"externalPostType", externalPostType}}));
    }
    fetch(ApiRequest("/api2/dictionary/addWordsFromMassImport").field("words", entries.toString()),
          [this, resets = _resets, onDone, onError](const HttpResponse& response) {
              // The counter shows whether resetManager has run since the request; if so, the late
              // reply counts as an error and leaves the timestamp alone.
              if (!response.isOk() || resets != _resets) return callIfSet(onError);
              _timestamp = kNoStamp;
              callIfSet(onDone);
          });
}

// The service does the searching, and its results go straight to the caller without entering
// _words.
void VideoDictionaryAPIManager::requestSearchList(const std::string& text, int offset, OnWords onWords,
                                                  OnError onError) {
    send(
        ApiRequest("/api/dict2/search.php").param("q", text).param("count", kSearchPageSize).param("offset", offset),
        [onWords](Json reply) { callIfSet(onWords, reply.map(parseWordBaseInfo)); }, onError);
}

// Phrases are compared byte for byte, so case matters here, unlike with words.
bool VideoDictionaryAPIManager::isPhraseInDictionary(const std::string& english) const {
    return std::ranges::find(_phrases, english, &DictionaryPhrase::phraseEn) != _phrases.end();
}

int VideoDictionaryAPIManager::getPhraseID(const std::string& english) const {
    const auto found = std::ranges::find(_phrases, english, &DictionaryPhrase::phraseEn);
    return found == _phrases.end() ? kNoId : found->id;
}

void VideoDictionaryAPIManager::requestAddPhrase(const DictionaryPhrase& phrase, const std::string& postType,
                                                 OnDone onDone, OnUpdateError onError) {
    AnalyticsHelper::sendExponeaEventActivation(AnalyticsHelper::ExponeaProductType::DictionaryAddPhrase);
    // The request names only where the phrase comes from. Its texts travel in the captured copy,
    // which applyAddedPhrase stores once the reply has given the id.
    sendUpdate(
        ApiRequest("/api2/userDictionary/addPhrase")
            .param("post_id", phrase.postId)
            .param("piece_index", phrase.pieceIndex)
            .param("postType", postType),
        [this, phrase](Json reply) { return applyAddedPhrase(reply, phrase); }, std::move(onDone), std::move(onError));
}

bool VideoDictionaryAPIManager::applyAddedPhrase(Json reply, DictionaryPhrase phrase) {
    // read puts the id from the reply into the phrase. Deleting and replacing go by that id, so a
    // reply without one is taken as unconfirmed.
    if (!reply["success"].asBool() || !reply.read("id", phrase.id)) return false;
    std::erase_if(_phrases, [&](const DictionaryPhrase& old) { return old.id == phrase.id; });
    DictionaryList::insert(_phrases, phrase, sortOf(CatalogType::Phrases));
    // Naming its own id as removed replaces the phrase in the file if it was there before.
    recordEdit(CatalogType::Phrases, deviceStamp(), {DictionaryList::toJson(phrase)}, {phrase.id});
    _phrase_added_signal(phrase.phraseEn);
    return true;
}

void VideoDictionaryAPIManager::requestDeletePhrases(const std::vector<std::string>& ids, OnDone onDone,
                                                     OnUpdateError onError) {
    // One bad id refuses the whole request, where requestDeleteWord would go on with the others.
    if (validIds(ids) != ids) return callIfSet(onError, UpdateError::NotConfirmed);
    sendUpdate(
        ApiRequest("/api2/userDictionary/deletePhrases").encodedField("ids", "[" + encodeList(ids) + "]"),
        [this, ids](Json reply) { return applyDeletedPhrases(reply, ids); }, std::move(onDone), std::move(onError));
}

bool VideoDictionaryAPIManager::applyDeletedPhrases(Json reply, const std::vector<std::string>& ids) {
    if (!reply["status"].asBool()) return false;
    const std::set<int> numbers = numbersOf(ids);
    // Memory comes first, then the file, then the signals, so a listener that looks for the phrase
    // no longer finds it.
    std::erase_if(_phrases, [&](const DictionaryPhrase& phrase) { return numbers.contains(phrase.id); });
    recordEdit(CatalogType::Phrases, deviceStamp(), {}, numbers);
    for (const std::string& id : ids) _phrase_deleted_signal(id);
    return true;
}

}  // namespace zorvic
