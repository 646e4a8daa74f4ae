/*
 * Builds the full card of a word from one reply. parseWordFullInfo fills baseInfo first, because
 * later steps use it: parseTranscriptions looks up the word's spelling, and parseSpeakers adds to
 * its recordings. parseBlocks gathers the meanings by part of speech from up to three places, and
 * formSynonimGropes sorts meanings into groups of synonyms. A meaning that lacks a needed value is
 * skipped, so it doesn't cost the whole card.
 */
#include "model/learner/word_card.h"

#include <algorithm>

#include "base/text/html.h"
#include "model/reading.h"

namespace zorvic::ZorvicStructs::WordFullInfoNamespace {
namespace {

void readLabels(Json json, PartOfSpeech& block) {
    json.read("name_en", block.nameEn);
    json.read("part_of_speech", block.partOfSpeech);
    json.read("part_of_speech_ru", block.partOfSpeechRu);
    json.read("article", block.article);
}

void addTranslation(Json meaning, PartOfSpeech& block) {
    if (meaning["value"].isString()) block.values.push_back(meaning["value"].asString());
}

PartOfSpeech parseBlock(Json json, bool isBaseForm) {
    PartOfSpeech block{.isBaseForm = isBaseForm};
    readLabels(json, block);
    if (!isBaseForm) json.read("description", block.description);
    for (Json meaning : json["values"].elements()) addTranslation(meaning, block);
    // "values" is walked twice: above for the flat list, here for the groups. A value without a
    // group number is in the flat list only.
    block.synonymGroups = formSynonimGropes(json["values"]);
    return block;
}

// All of "translations" makes one block, whose labels stand at the top of the reply.
PartOfSpeech parseRussianBlock(Json reply) {
    PartOfSpeech block{.isBaseForm = true};
    size_t position = 0;
    for (Json element : reply["translations"].elements()) {
        // Element i takes the name at index i, with the name so far as the fallback. The position
        // also counts the elements, for the check after the loop.
        block.nameEn = reply["name_en"].at(position++).asString(block.nameEn);
        for (const JsonMember& meaning : element["values"].members()) addTranslation(meaning.value, block);
        for (SynonymGrope& group : formSynonimGropes(element)) block.synonymGroups.push_back(std::move(group));
    }
    if (position > 0) {
        readLabels(reply, block);
        reply.read("description", block.description);
    }
    return block;
}

std::vector<PartOfSpeech> parseBlocks(Json reply, std::string_view language) {
    std::vector<PartOfSpeech> blocks;
    // The first block with a name wins, so the order of the calls below sets the rank: a "noun"
    // among the base forms keeps out a "noun" of "parts_of_speech", and the Russian block comes
    // last.
    const auto addIfNew = [&blocks](PartOfSpeech block) {
        if (std::ranges::find(blocks, block.nameEn, &PartOfSpeech::nameEn) == blocks.end()) {
            blocks.push_back(std::move(block));
        }
    };
    for (const auto& [name, block] : reply["word"]["base_forms"].members()) {
        if (!name.empty()) addIfNew(parseBlock(block, true));
    }
    for (const auto& [name, block] : reply["word"]["parts_of_speech"].members()) addIfNew(parseBlock(block, false));
    if (language == "ru" && reply["translations"].isArray()) addIfNew(parseRussianBlock(reply));
    return blocks;
}

Form parseForm(Json json) {
    Form form{.key = json["key"].asString()};
    for (const JsonMember& member : json["words"].members()) {
        if (const Json word = member.value; word.isString()) form.words.push_back(word.asString());
    }
    return form;
}

VideoPieceInfo parseVideoPiece(Json json) {
    VideoPieceInfo piece;
    json.read("id", piece.id);
    json.read("post_id", piece.postId);
    json.read("piece_index", piece.pieceIndex);
    json.read("length", piece.length);
    json.read("weight", piece.weight);
    json.read("video_url", piece.videoUrl);
    json.read("poster_url", piece.posterUrl);
    piece.phraseEn = ZorvicStringUtils::getStringWithoutTags(json["phrase_en"].asString());
    piece.phraseRu = ZorvicStringUtils::escapeHtmlEntities(json["phrase_ru"].asString());
    return piece;
}

}  // namespace

WordFullInfo parseWordFullInfo(Json json, std::string_view language) {
    WordFullInfo card;
    card.baseInfo = parseWordBaseInfo(json["word"]);
    card.word = card.baseInfo.word;
    json["baseWord"].read("description", card.description);
    card.partsOfSpeech = parseBlocks(json, language);
    card.forms = json["forms"].map(parseForm);
    card.videos = getVideos(json["videos"]);
    parseTranscriptions(json["word"]["transcriptions"], card);
    parseSpeakers(getSpeakersURLs(json["speakers"]), card, json["speakers_array"]);
    return card;
}

std::vector<SynonymGrope> formSynonimGropes(Json values) {
    std::vector<SynonymGrope> groups;
    for (Json meaning : values.elements()) {
        SynonymGrope entry;
        std::string text;
        if (!meaning.read("synonym_group", entry.synonymGroup) || !meaning.read("is_main", entry.isMain) ||
            !meaning.read("value", text)) {
            continue;
        }
        auto group = std::ranges::find(groups, entry.synonymGroup, &SynonymGrope::synonymGroup);
        // insert returns the new element's place, which must be taken over because growing the
        // vector invalidates the old iterator. The group keeps the main flag of its first value;
        // later values don't change it.
        if (group == groups.end()) group = groups.insert(group, entry);
        group->values.push_back(std::move(text));
    }
    const auto main = std::ranges::find(groups, true, &SynonymGrope::isMain);
    // A swap, not a shift: groups 2, 5, 1 with 1 as the main one become 1, 5, 2. Without a main
    // group the order of first appearance stands.
    if (main != groups.end() && main != groups.begin()) std::iter_swap(groups.begin(), main);
    return groups;
}

void parseTranscriptions(Json transcriptions, WordFullInfo& card) {
    const Json ofWord = transcriptions[card.baseInfo.word];
    ofWord.read("uk", card.transcriptionUk);
    ofWord.read("us", card.transcriptionUs);
}

std::vector<std::string> getSpeakersURLs(Json array) {
    return array.strings();
}

// Pairs a speaker with the first address that contains its slug. The addresses come by value
// because matched ones are removed, so that the next speaker can't take the same one.
void parseSpeakers(std::vector<std::string> urls, WordFullInfo& card, Json speakers) {
    for (Json json : speakers.elements()) {
        const std::string slug = json["slug"].asString();
        const auto url =
            std::ranges::find_if(urls, [&](const std::string& each) { return each.find(slug) != each.npos; });
        // An empty slug is found in any address, so it must be ruled out before the match is used.
        if (slug.empty() || url == urls.end()) continue;

        Speaker speaker{.url = *url};
        readNumericText(json, "id", speaker.id);
        // Compares with the copy in the speaker, not with *url, which refers into the list being
        // changed. The iterator is invalid afterwards.
        std::erase(urls, speaker.url);
        // For the slug "voice1", an address with "slow_voice1" goes to the slow recordings, and
        // any other to the normal ones.
        const bool isSlow = speaker.url.find("slow_" + slug) != std::string::npos;
        (isSlow ? card.slowSpeakers : card.baseInfo.speakers).push_back(std::move(speaker));
    }
}

std::vector<VideoPieceInfo> getVideos(Json array) {
    return array.map(parseVideoPiece);
}

std::vector<std::string> getVideoUrls(Json array) {
    std::vector<std::string> urls;
    for (Json piece : array.elements()) {
        if (piece["video_url"].isString()) urls.push_back(piece["video_url"].asString());
    }
    return urls;
}

}  // namespace zorvic::ZorvicStructs::WordFullInfoNamespace
