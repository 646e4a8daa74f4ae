/*
 * Reads, edits, writes and orders the documents behind the word and phrase lists. parse turns a
 * text into typed entries, while edit works on the JSON itself and puts out a new text in the same
 * shape, ready to be parsed again. No dates are compared: ids stand in for them among words, and
 * phrases depend on their order in the document.
 */
#include "features/dictionary/store/dictionary_list.h"

#include <algorithm>

#include "base/text/ascii.h"

namespace zorvic {
namespace {

using namespace ZorvicStructs::VideoDictionaryStructs;
using ZorvicStructs::FilterSort;
using ZorvicStructs::WordFullInfoNamespace::WordBaseInfo;

// Words lie at the top level beside ts, phrases one level down inside response, with their ts.
// documentOf writes the same two shapes, so the two functions must change together.
Json entriesOf(CatalogType catalog, Json document) {
    return catalog == CatalogType::Words ? document["words"] : document["response"]["phrases"];
}

JsonValue documentOf(CatalogType catalog, int stamp, JsonValue::Array entries) {
    JsonValue list = JsonValue::object({{"ts", stamp}});
    list.set(catalog == CatalogType::Words ? "words" : "phrases", JsonValue::array(std::move(entries)));
    if (catalog == CatalogType::Words) return list;
    JsonValue envelope = JsonValue::object({{"status", true}});
    envelope.set("response", std::move(list));
    return envelope;
}

// Folding puts apple before Zoo, although the byte of Z is smaller than that of a. The comparison
// goes byte by byte, and the unsigned parameter keeps bytes above 0x7f from turning negative.
bool isAlphabeticallyBefore(const WordBaseInfo& left, const WordBaseInfo& right) {
    const auto fold = [](unsigned char byte) { return ascii::toLower(byte); };
    return std::ranges::lexicographical_compare(left.word, right.word, {}, fold, fold);
}

bool comesBefore(const WordBaseInfo& left, const WordBaseInfo& right, FilterSort order) {
    switch (order) {
        case FilterSort::DateAscending:
            return left.userWordId < right.userWordId;
        case FilterSort::DateDescending:
            return left.userWordId > right.userWordId;
        case FilterSort::AlphabetAscending:
            return isAlphabeticallyBefore(left, right);
        case FilterSort::AlphabetDescending:
            // Swapping the arguments keeps equal words unordered, as a sort requires; negating the
            // ascending test would put each of them before the other.
            return isAlphabeticallyBefore(right, left);
        default:
            return false;
    }
}

}  // namespace

std::optional<DictionaryList> DictionaryList::parse(CatalogType catalog, const std::string& text) {
    const JsonValue document = JsonValue::parseOrNull(text);
    DictionaryList list;
    if (catalog == CatalogType::Words) {
        list.stamp = parseTsFromWordsAPI(document);
        list.words = parseWords(document);
    } else {
        list.stamp = parseTsFromPhrasesAPI(document);
        list.phrases = parseDictionaryPhrases(document);
    }
    // A list with entries but no stamp still passes, so callers have to look at the stamp
    // themselves.
    if (list.stamp == kNoStamp && !entriesOf(catalog, document).isArray()) return std::nullopt;
    return list;
}

std::optional<std::string> DictionaryList::edit(CatalogType catalog, const std::string& text, int stamp,
                                                JsonValue::Array added, const std::set<int>& removedIds) {
    const JsonValue document = JsonValue::parseOrNull(text);
    const Json oldEntries = entriesOf(catalog, document);
    if (!oldEntries.isArray()) return std::nullopt;
    JsonValue::Array entries = std::move(added);
    for (Json entry : oldEntries.elements()) {
        // Entries that stay are copied whole, including fields the typed structs do not hold;
        // those without an integer id are dropped. With entries 3, 2, 1, an added 4 and a removed
        // 2, the result is 4, 3, 1.
        const Json id = entry[catalog == CatalogType::Words ? "user_word_id" : "id"];
        if (id.isInt() && !removedIds.contains(id.asInt())) entries.emplace_back(entry);
    }
    return documentOf(catalog, stamp, std::move(entries)).toString();
}

JsonValue DictionaryList::toJson(const DictionaryPhrase& phrase) {
    return JsonValue::object({{"id", phrase.id},
                              {"post_id", phrase.postId},
                              {"piece_index", phrase.pieceIndex},
                              {"post_type", phrase.postType},
                              {"phrase_ru", phrase.phraseRu},
                              {"phrase_en", phrase.phraseEn},
                              {"phrase_audio", phrase.phraseAudio}});
}

void DictionaryList::insert(std::vector<WordBaseInfo>& words, WordBaseInfo word, FilterSort order) {
    auto place = order == FilterSort::DateAscending ? words.end() : words.begin();
    if (order == FilterSort::AlphabetAscending || order == FilterSort::AlphabetDescending) {
        // The first entry that the word precedes marks the place, so the word lands after its
        // equals, and at the end when it precedes none.
        place = std::ranges::find_if(words, [&](const WordBaseInfo& entry) { return comesBefore(word, entry, order); });
    }
    words.insert(place, std::move(word));
}

void DictionaryList::insert(std::vector<DictionaryPhrase>& phrases, DictionaryPhrase phrase, FilterSort order) {
    phrases.insert(order == FilterSort::DateAscending ? phrases.end() : phrases.begin(), std::move(phrase));
}

void DictionaryList::sort(FilterSort order) {
    std::ranges::stable_sort(words, [order](const auto& a, const auto& b) { return comesBefore(a, b, order); });
    // Phrases are turned round, not compared, so a second call with DateAscending would put them
    // back to newest first.
    if (order == FilterSort::DateAscending) std::ranges::reverse(phrases);
}

std::vector<std::string> DictionaryList::audioUrls() const {
    std::vector<std::string> urls;
    for (const WordBaseInfo& word : words) {
        for (const auto& speaker : word.speakers) urls.push_back(speaker.url);
    }
    for (const DictionaryPhrase& phrase : phrases) urls.push_back(phrase.phraseAudio);
    return urls;
}

}  // namespace zorvic
