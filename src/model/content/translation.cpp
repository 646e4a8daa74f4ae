/*
 * Reads translation exercises, rubrics and answer checks from JSON, and works out a progress
 * percentage. parseTranslate takes the preview from the nested "preview_data" object and the rest
 * from the outer one, then leaves the phrases to parsePhrases, which applies parsePhrase to them.
 * A phrase may carry an earlier check, read by parseResultInfo, which also reads a check that
 * stands on its own. Missing fields keep the defaults of their structs.
 */
#include "model/content/translation.h"

#include <algorithm>

#include "base/text/html.h"
#include "model/reading.h"

namespace zorvic::ZorvicStructs::TranslateStructs {
namespace {

CheckResultWords parseCheckedWord(Json json) {
    CheckResultWords word;
    json.read("isCorrect", word.isCorrect);
    json.read("text", word.text);
    json.read("consequtiveUserDiffType", word.consequtiveUserDiffType);
    json.read("consequtiveDiffType", word.consequtiveDiffType);
    return word;
}

TranslatePhraseInfo parsePhrase(Json json) {
    TranslatePhraseInfo phrase;
    json.read("id", phrase.id);
    json.read("ru", phrase.ru);
    json.read("pieceIndex", phrase.pieceIndex);
    json.read("userText", phrase.userText);
    json.read("comments_count", phrase.commentsCount);
    json.read("disagreementSent", phrase.disagreementSent);
    phrase.preparedOptions = parsePhraseArr(json["preparedOptions"]);
    phrase.hints = parsePhraseArr(json["hints"]);
    // The member's name is the hash and its value holds the remark, so the JSON object is
    // flattened into a list of comments that carry their own hash.
    for (const auto& [hash, remark] : json["declinedHashes"].members()) {
        phrase.declinedHashes.push_back({hash, remark["explanation"].asString(), remark["status"].asInt()});
    }
    // Without a "diffs" object the phrase keeps a default result: no words and isCorrect false.
    if (json["diffs"].isObject()) {
        phrase.diffs = parseResultInfo(json["diffs"]);
        // This has to follow parseResultInfo, whose result replaces the whole struct. The phrase's
        // own "isCorrect" wins when it is present: true here and false inside "diffs" end as true.
        json.read("isCorrect", phrase.diffs.isCorrect);
    }
    return phrase;
}

}  // namespace

TranslatePreviewInfo parseTranslatePreview(const JsonSource& json) {
    TranslatePreviewInfo preview;
    preview.syncInfo = parseSyncInfo(json);
    readDifficulty(json, preview.difficulty);
    readPostDate(json, preview.postDate);
    json.read("post_title", preview.postTitle);
    json.read("phrases_count", preview.phrasesCount);
    json.read("preview", preview.preview);
    preview.categories = integersAsTexts(json["categories"]);
    return preview;
}

TranslateInfo parseTranslate(const JsonSource& json) {
    TranslateInfo exercise;
    exercise.previewData = parseTranslatePreview(json["preview_data"]);
    json.read("textRu", exercise.textRu);
    json.read("additionalText", exercise.additionalText);
    json.read("userTaskId", exercise.userTaskId);
    json.read("correctPhrasesCount", exercise.correctPhrasesCount);
    json.read("taskResultDescription", exercise.taskResultDescription);
    // The position is kept twice, in the exercise and in the preview's syncInfo. It is copied only
    // after a successful read, so a missing index does not overwrite the preview's value with the
    // default 0.
    if (json.read("currentPieceIndex", exercise.currentPieceIndex)) {
        exercise.previewData.syncInfo.currentPieceIndex = exercise.currentPieceIndex;
    }
    exercise.phrases = parsePhrases(json["phrases"]);
    exercise.featuredWords = json["featuredWords"].map(WordFullInfoNamespace::parseWordBaseInfo);
    return exercise;
}

RubricInfo parseRubricInfo(const JsonSource& json) {
    RubricInfo rubric;
    rubric.syncInfo = parseSyncInfo(json);
    json.read("nameRu", rubric.nameRu);
    json.read("nameEn", rubric.nameEn);
    json.read("slug", rubric.slug);
    json.read("count", rubric.count);
    return rubric;
}

std::vector<TranslatePhraseInfo> parsePhrases(Json array) {
    return mapEvery(array, parsePhrase);
}

PhraseCheckResult parseResultInfo(Json json) {
    PhraseCheckResult check;
    json.read("bestMatchedPhrase", check.bestMatchedPhrase);
    json.read("isCorrect", check.isCorrect);
    json.read("sparePhrasesCount", check.sparePhrasesCount);
    check.words = mapEvery(json["words"], parseCheckedWord);
    return check;
}

std::vector<std::string> parsePhraseArr(Json array) {
    std::vector<std::string> texts = array.strings();
    for (std::string& text : texts) text = ZorvicStringUtils::getStringWithoutTags(text);
    return texts;
}

int calcUserProgress(int done, int total) {
    // Avoids a division by zero for an exercise without phrases, and treats a negative total the
    // same way.
    if (total < 1) return 0;
    const float percent = static_cast<float>(done) / static_cast<float>(total) * 100.0f;
    // The fraction is cut off, not rounded: 2 of 3 is about 66.7 and gives 66. The clamp comes
    // first, so 5 of 4 gives 100 and a negative count gives 0.
    return static_cast<int>(std::clamp(percent, 0.0f, 100.0f));
}

}  // namespace zorvic::ZorvicStructs::TranslateStructs
