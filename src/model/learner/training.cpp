/*
 * Reads word trainings from JSON in two shapes: parseTraining takes the service's reply, and
 * parseLocalTraining an array with other member names, such as "variantsRU" and "speakerID". Both
 * end in the same Training, though the local path fills only its words. The rest reads the counts
 * and settings, the results of a finished training and the recommended words. Several structs keep
 * the JSON text next to the parsed values.
 */
#include "model/learner/training.h"

#include "base/text/ascii.h"
#include "model/reading.h"

namespace zorvic::ZorvicStructs::TrainingsStructs {
namespace {

// Null becomes empty text, so a caller can test for it with empty().
std::string textUnlessNull(Json value) {
    return value.isNull() ? "" : value.toString();
}

std::vector<Variant> parseVariants(Json array) {
    std::vector<Variant> variants;
    for (Json json : array.elements()) {
        Variant variant;
        // A variant needs both members; one that lacks either is dropped rather than offered with
        // a default for its correctness.
        if (json.read("key", variant.first) && json.read("correct", variant.second)) variants.push_back(variant);
    }
    return variants;
}

TrainingWordSpeaker parseSpeaker(Json json) {
    TrainingWordSpeaker speaker;
    json.read("id", speaker.id);
    json.read("url", speaker.url);
    json.read("accent", speaker.accent);
    // Brings "UK" and "uk" to one spelling.
    for (char& c : speaker.accent) c = ascii::toLower(c);
    return speaker;
}

TrainingWord parseWord(Json json) {
    TrainingWord word;
    json.read("id", word.id);
    json.read("word_id", word.wordId);
    json.read("word", word.word);
    json.read("translation", word.translation);
    json.read("part_of_speech", word.partOfSpeech);
    word.ruVariants = parseVariants(json["variants"]["ru"]);
    word.enVariants = parseVariants(json["variants"]["en"]);
    word.speakers = json["speakers"].map(parseSpeaker);
    word.json = json.toString();
    return word;
}

Variant parseLocalVariant(Json json) {
    return {json["first"].asString(), json["second"].asBool()};
}

TrainingWordSpeaker parseLocalSpeaker(Json json) {
    return {.id = json["speakerID"].asInt(), .url = json["url"].asString(), .accent = json["accent"].asString()};
}

// The ids, the part of speech and the JSON text keep their defaults here. The stage comes from
// "type", which parseWord doesn't read, so there it stays 1.
TrainingWord parseLocalWord(Json json) {
    TrainingWord word{.type = json["type"].asInt()};
    json.read("word", word.word);
    json.read("translation", word.translation);
    word.ruVariants = mapEvery(json["variantsRU"], parseLocalVariant);
    word.enVariants = mapEvery(json["variantsEN"], parseLocalVariant);
    word.speakers = mapEvery(json["speakers"], parseLocalSpeaker);
    return word;
}

}  // namespace

TrainingSettings parseTrainingSettings(Json json) {
    TrainingSettings settings;
    json.read("count_new_words_in_days", settings.countNewWordsInDays);
    json.read("sort_by_date_or_frequency", settings.sortByDateOrFrequency);
    readIntAsFlag(json, "isNotWeekend", settings.isNotWeekend);
    json.read("count_words", settings.countWords);
    json.read("count_words_repeat", settings.countWordsRepeat);
    json.read("count_variants", settings.countVariants);
    // Only 1 turns it on; a 2 counts as off.
    settings.autoMove = json["auto_move"].asInt() == 1;

    const Json stages = json["rtype"];
    // The default stages 0 to 4 give way only to a list that is really there: without "rtype" all
    // five stay on, while an empty array switches them all off.
    if (stages.isArray() || stages.isObject()) settings.rtypes.clear();
    for (Json stage : valuesOf(stages)) {
        if (stage.isInt()) settings.rtypes.push_back(stage.asInt());
    }
    for (const auto& [day, value] : json["days"].members()) {
        // A day's value is a list whose first integer decides: [1, 0] stores 1. A day without
        // integers is left out instead of being stored as 0.
        if (const auto flags = integers(value); !flags.empty()) settings.days.emplace_back(day, flags.front());
    }
    return settings;
}

GeneralInfo parseGeneralInfo(Json json) {
    // The rest is read even when the reply isn't an object, so isValid is what tells such a reply
    // from one whose counts are really 0.
    GeneralInfo info{.isValid = json.isObject()};
    json["counts"].read("expired", info.expiredCount);
    json["counts"].read("ready", info.readyCount);
    json["counts"].read("wait", info.waitCount);
    json["counts"].read("new", info.newCount);
    info.readyWords = json["words"]["ready"].strings();
    info.waitWords = json["words"]["wait"].strings();
    info.newWords = json["words"]["new"].strings();
    info.settings = parseTrainingSettings(json["settings"]);
    return info;
}

std::vector<TrainingWord> parseTrainingWords(Json object) {
    return mapMembers(object, parseWord);
}

Training parseTraining(Json json) {
    Training training;
    json.read("last_id_history", training.lastIdHistory);
    training.words = parseTrainingWords(json["words"]);
    training.queue = textUnlessNull(json["queue"]);
    training.errors = textUnlessNull(json["errors"]);
    // "words" is used twice: parsed above, and kept here as text.
    training.wordsJson = textUnlessNull(json["words"]);
    return training;
}

Training parseLocalTraining(Json array) {
    return {.words = mapEvery(array, parseLocalWord)};
}

std::vector<TrainingFinishWord> parseTrainingFinishWords(Json array) {
    return mapEvery(array, [](Json json) {
        TrainingFinishWord word;
        json.read("id", word.id);
        json.read("left_repetition", word.leftRepetition);
        json.read("next_date", word.nextDate);
        return word;
    });
}

TrainingFinish parseTrainingFinish(Json json) {
    return {.timeLeft = json["timeLeft"].asInt(), .words = parseTrainingFinishWords(json["words"])};
}

std::vector<RecommendedWord> parseRecommendedWords(Json array) {
    return mapEvery(array, [](Json json) {
        return RecommendedWord{WordFullInfoNamespace::parseWordBaseInfo(json), json.toString()};
    });
}

}  // namespace zorvic::ZorvicStructs::TrainingsStructs
