/*
 * Reads grammar exercises, their previews and their rubrics from JSON. parseExercise builds on
 * parseExercisePreview and parseSubtitle, and parseSubtitle in turn on parseZorvic. The
 * expressions of a subtitle get their origin in two steps: parseSubtitle sets the piece index, and
 * parseExercise adds the id of the exercise. parseZorvicWord reads a word task into a different
 * shape and is not called by the other readers here.
 */
#include "model/content/grammar.h"

#include "model/reading.h"

namespace zorvic::ZorvicStructs::GrammarStructs {

using WordFullInfoNamespace::parseWordBaseInfo;

ExercisePreviewInfo parseExercisePreview(const JsonSource& json) {
    ExercisePreviewInfo preview;
    preview.syncInfo = parseSyncInfo(json);
    readDifficulty(json, preview.difficulty);
    json.read("title", preview.title);
    json.read("phrases_count", preview.phrasesCount);
    json.read("teacher", preview.teacher);
    json.read("img", preview.img);
    json.read("post_date", preview.postDate);
    preview.rootCatIds = integersAsTexts(json["root_cat_id"]);
    return preview;
}

ExerciseInfo parseExercise(const JsonSource& json) {
    ExerciseInfo exercise;
    // The preview has a record of its own inside the exercise, with the same layout as one that
    // stands alone.
    exercise.preview = parseExercisePreview(json["preview_data"]);
    json.read("id", exercise.id);
    json.read("content", exercise.content);
    json.read("content_html", exercise.contentHtml);
    json.read("video_path", exercise.videoPath);
    readNumericText(json["teacher"], "id", exercise.teacherId);
    json["teacher"].read("name", exercise.teacherName);
    exercise.recommendedWords = json["recommended_words"].map(parseWordBaseInfo);
    exercise.subtitles = json["subtitles"].map(parseSubtitle);
    // A subtitle does not know its exercise, so the id is stamped on here, after both have been
    // read. It is -1 if the exercise had none. The recommended words are not stamped.
    for (Subtitle& subtitle : exercise.subtitles) {
        for (auto& expression : subtitle.expressions) expression.postId = exercise.id;
    }
    return exercise;
}

Subtitle parseSubtitle(Json json) {
    Subtitle subtitle;
    json.read("id", subtitle.id);
    json.read("position", subtitle.position);
    json.read("text_en_clean", subtitle.textEnClean);
    json.read("text_en", subtitle.textEn);
    json.read("text_ru", subtitle.textRu);
    json.read("audio", subtitle.audio);
    json.read("comments_count", subtitle.commentsCount);
    subtitle.zorvics = json["zorvics"].map(parseZorvic);
    subtitle.expressions = json["expressions"].map(parseWordBaseInfo);

    // The index is not kept in the subtitle itself, only in its expressions; it is 0 when none is
    // read.
    int pieceIndex = 0;
    readIntOrNumericText(json, "piece_index", pieceIndex);
    for (auto& expression : subtitle.expressions) expression.pieceIndex = pieceIndex;
    return subtitle;
}

Zorvic parseZorvic(Json json) {
    Zorvic task;
    json.read("is_expression", task.isExpression);
    json.read("word", task.word);
    json.read("index", task.index);
    json.read("word_orig", task.wordOrig);
    task.isMixed = json["type"].asString() == "mixed";
    for (Json offer : json["mixed_words"].elements()) {
        // Only the presence of an index counts, not its value: an offer with index 0 is marked
        // true. An offer whose word is not text is left out.
        if (offer["word"].isString()) task.mixedWords.emplace_back(offer["word"].asString(), !offer["index"].isNull());
    }
    return task;
}

ZorvicWord parseZorvicWord(Json json) {
    ZorvicWord word;
    // The original form is preferred; the plain word is read only when that fails.
    json.read("word_orig", word.word) || json.read("word", word.word);
    // A missing type counts as the default one. Such a word keeps an empty list of offers and a
    // mixedIndex of -1.
    if (json["type"].asString("default") == "default") return word;

    word.hasMixedWords = 1;
    // Counts the offers as the service lists them. If only the second of three has an index,
    // mixedIndex becomes 1; if several have one, the last wins.
    int position = 0;
    for (Json offer : json["mixed_words"].elements()) {
        if (offer["word"].isString()) word.mixedWords.push_back(offer["word"].asString());
        if (offer.has("index")) word.mixedIndex = position;
        ++position;
    }
    return word;
}

Category parseCategory(const JsonSource& json) {
    Category category;
    category.syncInfo = parseSyncInfo(json);
    json.read("tasks_count", category.tasksCount);
    json.read("name_en", category.nameEn);
    json.read("name_ru", category.nameRu);
    return category;
}

}  // namespace zorvic::ZorvicStructs::GrammarStructs
