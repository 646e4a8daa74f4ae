#pragma once

// The phrase of the day and other learners' answers to it.

#include <string>

#include "model/json_source.h"
#include "model/sync_info.h"

namespace zorvic::ZorvicStructs::TranslateDayStructs {

struct TranslateDayInfo {
    SyncInfo syncInfo;
    std::string pictureUrl;
    std::string text;
    std::string dateShow;
    std::string userText;
    // Day-month-year, followed by a fixed time of day.
    std::string dateUrl;
    bool isCorrect = false;
    // -1 when `dateUrl` is no date.
    int dateTimestamp = 0;
    // Never read from JSON.
    std::string title;

    const std::string& sortTitle() const { return title; }
    int sortDate() const { return dateTimestamp; }
};

struct AnswerInfo {
    std::string displayName;
    int userId = 0;
    int ts = 0;
    std::string userAnswer;
    bool isCorrect = false;
    int likesCount = 0;
    bool isLiked = false;
};

TranslateDayInfo parseTranslateDay(const JsonSource& json);
AnswerInfo parseAnswer(Json json);

}  // namespace zorvic::ZorvicStructs::TranslateDayStructs
