/*
 * Reads the phrase of the day and the answers given to it from JSON. For the phrase, the published
 * day is completed with a fixed time and turned into a timestamp, by which the phrases can be
 * sorted.
 */
#include "model/content/phrase_of_day.h"

#include "base/text/dates.h"

namespace zorvic::ZorvicStructs::TranslateDayStructs {
namespace {

// The service names only the day; every task counts as published at this time of it.
constexpr char kTimeOfDay[] = " 17:47:03";

}  // namespace

TranslateDayInfo parseTranslateDay(const JsonSource& json) {
    TranslateDayInfo task;
    task.syncInfo = parseSyncInfo(json);
    json.read("picture_url", task.pictureUrl);
    json.read("date_show", task.dateShow);
    json.read("user_text", task.userText);
    json.read("is_correct", task.isCorrect);
    json.read("text", task.text);
    // Removes every backslash, not just those before a quote.
    std::erase(task.text, '\\');
    // The time has to be appended before the conversion, because the pattern expects one. Without
    // a day, the text stays empty and the timestamp 0.
    if (json.read("date_url", task.dateUrl)) {
        task.dateUrl += kTimeOfDay;
        task.dateTimestamp = static_cast<int>(ZorvicStringUtils::getTimestamp(task.dateUrl, "%d-%m-%Y %H:%M:%S"));
    }
    return task;
}

AnswerInfo parseAnswer(Json json) {
    AnswerInfo answer;
    json.read("display_name", answer.displayName);
    json.read("user_id", answer.userId);
    json.read("ts", answer.ts);
    json.read("user_answer", answer.userAnswer);
    json.read("is_correct", answer.isCorrect);
    json.read("likes_count", answer.likesCount);
    json.read("is_liked", answer.isLiked);
    return answer;
}

}  // namespace zorvic::ZorvicStructs::TranslateDayStructs
