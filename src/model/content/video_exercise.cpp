/*
 * Builds video exercises and their previews from JSON, and finds the display name of a category.
 * parseViriruvuruz reads the preview from "preview_data" and the exercise's own fields from the
 * outer object, then maps the subtitles to phrases, each with its words and its pieces. A preview
 * may keep some of its details in a nested "metas" object or directly in the item, and both
 * layouts are accepted. Accents can come from several places and are merged into one list.
 */
#include "model/content/video_exercise.h"

#include <algorithm>

#include "base/text/url_text.h"
#include "model/reading.h"

namespace zorvic::ZorvicStructs::ViriruvuruzStructs {
namespace {

std::vector<FilterAccent> knownAccents(Json array) {
    std::vector<FilterAccent> accents;
    for (const std::string& code : array.strings()) accents.push_back(convertAccent(code));
    // None is what an unrecognised code turns into, so it is removed rather than shown as an
    // accent.
    std::erase(accents, FilterAccent::None);
    return accents;
}

// Gathers accents from the list in "metas", from a single text in the details, and from the item's
// own list, in that order.
std::vector<FilterAccent> parseAccents(Json item, Json details) {
    std::vector<FilterAccent> accents = knownAccents(item["metas"]["accent"]);
    if (details["accent"].isString()) accents.push_back(convertAccent(details["accent"].asString()));
    for (FilterAccent accent : knownAccents(item["accents"])) {
        // Compares converted values, not codes. With "en" and "us" in "metas" and "uk" and "au" in
        // the item, "uk" is British again and is skipped, which leaves British, American and
        // Australian.
        if (std::ranges::find(accents, accent) == accents.end()) accents.push_back(accent);
    }
    return accents;
}

Word parseWord(Json json) {
    Word word;
    json.read("is_expression", word.isExpression);
    json.read("is_composite", word.isComposite);
    json.read("data_base", word.dataBase);
    json.read("value", word.value);
    json.read("translation", word.translation);
    json.read("index", word.index);
    return word;
}

Zorvic parseZorvic(Json json) {
    Zorvic piece;
    json.read("index", piece.index);
    json.read("value", piece.value);
    json.read("valueOrig", piece.valueOrig);
    json.read("clean_word", piece.cleanWord);
    json.read("translation", piece.translation);
    json.read("baseWord", piece.baseWord);
    return piece;
}

Phrase parsePhrase(Json json) {
    Phrase phrase;
    json.read("piece_index", phrase.pieceIndex);
    json.read("text_en", phrase.textEn);
    json.read("text_ru", phrase.textRu);
    readNumber(json, "start", phrase.start);
    readNumber(json, "finish", phrase.finish);
    json.read("audio", phrase.audio);
    json.read("commentsNumber", phrase.commentsNumber);
    phrase.words = json["by_words"].map(parseWord);
    phrase.zorvics = json["zorvics"].map(parseZorvic);
    return phrase;
}

}  // namespace

ViriruvuruzPreviewInfo parseViriruvuruzPreview(const JsonSource& json) {
    ViriruvuruzPreviewInfo preview;
    preview.syncInfo = parseSyncInfo(json);
    // The second read runs only when the first finds nothing, so "post_title" takes precedence
    // over "title".
    json.read("post_title", preview.title) || json.read("title", preview.title);
    json.read("post_name", preview.postName);
    json.read("post_content", preview.postContent);
    json.read("comment_status", preview.commentStatus);
    json.read("post_date_ts", preview.postDateTs);
    json.read("category", preview.category);
    // "img" is the fallback for a missing "imageUrl"; whichever is used then goes through the same
    // space fix.
    preview.img = Utils::getSpaceFixedUrlEncoded(json["imageUrl"].asString(json["img"].asString()));

    // Without a "metas" object the details are the item itself, so the reads below need no second
    // version for the flat layout. The plain Json here refers to the caller's data and is used
    // only within this call.
    const Json details = json["metas"].isObject() ? json["metas"] : Json(json);
    readDifficulty(details, preview.difficulty);
    details.read("phrases_count", preview.phrasesCount);
    preview.accents = parseAccents(json, details);
    return preview;
}

ViriruvuruzInfo parseViriruvuruz(const JsonSource& json) {
    ViriruvuruzInfo exercise;
    exercise.preview = parseViriruvuruzPreview(json["preview_data"]);
    json.read("id", exercise.id);
    json.read("title", exercise.title);
    json.read("content", exercise.content);
    json.read("difficulty", exercise.difficulty);
    json.read("preview_img", exercise.previewImg);
    // The accent is a nested object here, unlike in the preview; if it is missing, both texts stay
    // empty.
    json["accent"].read("name", exercise.accentName);
    json["accent"].read("slug", exercise.accentSlug);
    exercise.videoUrl = Utils::getSpaceFixedUrlEncoded(json["video_url"].asString());
    exercise.phrases = json["subtitles"].map(parsePhrase);
    exercise.recommendedWords = json["recommended_words"].map(WordFullInfoNamespace::parseWordBaseInfo);
    return exercise;
}

std::string categoryName(const std::string& slug, const std::function<std::string(const std::string&)>& textOfKey) {
    static constexpr std::string_view kSlugs[] = {"news",   "songs",   "speech",   "how-to",
                                                  "movies", "tv-show", "cartoons", "interview"};
    // The check comes before the lookup, so textOfKey is never asked for a key outside this list.
    if (std::ranges::find(kSlugs, slug) == std::end(kSlugs)) return {};
    std::string key = slug;
    // Text keys use underscores where slugs use hyphens: "tv-show" is looked up as "tv_show".
    std::ranges::replace(key, '-', '_');
    return textOfKey(key);
}

}  // namespace zorvic::ZorvicStructs::ViriruvuruzStructs
