#pragma once

// One of the dictionary's two lists apart from its manager: its document, which the service's reply and the cache file
// share, and its orders. These touch only what they are given, so any thread may call them.

#include <optional>
#include <set>

#include "model/filter.h"
#include "model/learner/dictionary.h"

namespace zorvic {

// Only the vector of its own catalogue is filled.
struct DictionaryList {
    using CatalogType = ZorvicStructs::VideoDictionaryStructs::CatalogType;
    using DictionaryPhrase = ZorvicStructs::VideoDictionaryStructs::DictionaryPhrase;
    using FilterSort = ZorvicStructs::FilterSort;
    using WordBaseInfo = ZorvicStructs::WordFullInfoNamespace::WordBaseInfo;

    // Nothing for a text that is no document of that catalogue. The entries come in the document's order.
    static std::optional<DictionaryList> parse(CatalogType catalog, const std::string& text);
    // The document under a new stamp, without the removed entries, and with the added ones first. Nothing when `text`
    // is no document of that catalogue.
    static std::optional<std::string> edit(CatalogType catalog, const std::string& text, int stamp,
                                           JsonValue::Array added, const std::set<int>& removedIds);
    static JsonValue toJson(const DictionaryPhrase& phrase);

    // Each keeps a list that is in that order so.
    static void insert(std::vector<WordBaseInfo>& words, WordBaseInfo word, FilterSort order);
    static void insert(std::vector<DictionaryPhrase>& phrases, DictionaryPhrase phrase, FilterSort order);

    // Phrases must be newest first, as in a document; they have no alphabetical order.
    void sort(FilterSort order);
    std::vector<std::string> audioUrls() const;

    int stamp = ZorvicStructs::VideoDictionaryStructs::kNoStamp;
    std::vector<WordBaseInfo> words;
    std::vector<DictionaryPhrase> phrases;
};

}  // namespace zorvic
