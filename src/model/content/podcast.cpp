/*
 * Turns the service's JSON for a podcast into plain structs. parsePodcast reads the preview from
 * the same object that holds the glossary and the paragraphs, then goes down from paragraph to
 * sentence to timed piece through nested map calls. A missing field keeps the default from its
 * struct, so the parsers report no errors. Two kinds of text are adjusted on the way: audio
 * addresses lose a line break, and some category names are replaced by shorter ones.
 */
#include "model/content/podcast.h"

#include "build_settings.h"
#include "model/reading.h"

namespace zorvic::ZorvicStructs::PodcastStructs {
namespace {

// The service leaves a CR LF in some audio addresses.
std::string withoutLineBreak(std::string url) {
    // The erase takes the CR together with the LF after it, so "a.mp3\r\n" becomes "a.mp3"; an
    // address without a CR comes back unchanged.
    if (const size_t at = url.find('\r'); at != url.npos) url.erase(at, 2);
    return url;
}

}  // namespace

PodcastPreviewInfo parsePodcastPreview(const JsonSource& json) {
    PodcastPreviewInfo preview;
    preview.syncInfo = parseSyncInfo(json);
    json.read("difficulty", preview.difficulty);
    json.read("post_title", preview.postTitle);
    json.read("post_content", preview.postContent);
    json.read("post_name", preview.postName);
    readNumericText(json, "category_id", preview.categoryId);
    json.read("category_slug", preview.categorySlug);
    json.read("preview", preview.preview);
    json.read("main_pic", preview.mainPic);
    json.read("transcript_url", preview.transcriptUrl);
    json.read("titleEn", preview.titleEn);
    readPostDate(json, preview.postDate);
    // Nothing is filtered here: a code that converts to None still takes a place in the list.
    for (const std::string& code : json["accents"].strings()) preview.accents.push_back(convertAccent(code));
    // The flag is the reverse of the JSON field. A missing "isRegular" counts as true, so such a
    // podcast gets 0.
    preview.isNotRegular = json["isRegular"].asBool(true) ? 0 : 1;
    preview.categoryName = fixCategoryName(json["category_name"].asString());
    preview.audioSrc = withoutLineBreak(json["audio_src"].asString());
    preview.audioDownloadUrl = withoutLineBreak(json["audio_download_url"].asString());
    return preview;
}

PodcastInfo parsePodcast(const JsonSource& json) {
    return {.previewInfo = parsePodcastPreview(json),
            .glossary = json["glossary"].map(WordFullInfoNamespace::parseWordBaseInfo),
            .paragraphs = json["paragraphs"].map(parseParagraph)};
}

Paragraph parseParagraph(Json json) {
    return {.sentences = json["sentences"].map(parseSentence)};
}

Sentence parseSentence(Json json) {
    Sentence sentence;
    json.read("id", sentence.id);
    json.read("translation", sentence.translation);
    readNumber(json, "start", sentence.start);
    readNumber(json, "end", sentence.end);
    sentence.pieces = json["pieces"].map(parseSentencePiece);
    return sentence;
}

SentencePiece parseSentencePiece(Json json) {
    // Zero is a real time at the beginning of the audio, so it could not mark a missing start.
    return parseTimedPiece(json, -1);
}

std::string fixCategoryName(const std::string& name) {
    static constexpr std::pair<const char*, const char*> kShortNames[] = {
        {"Диалоги с носителем языка (для продолжающих)", ZORVIC_PODCAST_DIALOGUE_HOST " & his guests"},
        {"Английские слова (для начинающих)", "Английские слова"},
        {"Команда Zorvic English", "Zorvic English Team"},
        {"Учим песни с " ZORVIC_PODCAST_SONG_HOST " (для начинающих)", "Песни с " ZORVIC_PODCAST_SONG_HOST},
    };
    // The whole title has to match exactly; a name that differs by one character is returned as it
    // came.
    for (const auto& [title, shortName] : kShortNames) {
        if (name == title) return shortName;
    }
    return name;
}

}  // namespace zorvic::ZorvicStructs::PodcastStructs
