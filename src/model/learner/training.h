#pragma once

// Word trainings: their settings, words and results.

#include <string>
#include <utility>
#include <vector>

#include "model/learner/word.h"

namespace zorvic::ZorvicStructs::TrainingsStructs {

struct TrainingSettings {
    int countNewWordsInDays = 10;
    // 0 picks popular words, 1 recently added ones, 2 those added long ago.
    int sortByDateOrFrequency = 0;
    bool isNotWeekend = true;
    int countWords = 0;
    int countWordsRepeat = 0;
    int countVariants = 4;
    bool autoMove = false;
    // The stages that are switched on.
    std::vector<int> rtypes = {0, 1, 2, 3, 4};
    // A day's name, and not 0 when it is a training day.
    std::vector<std::pair<std::string, int>> days;
};

struct GeneralInfo {
    bool isValid = false;
    int expiredCount = 0;
    int readyCount = 0;
    int waitCount = 0;
    int newCount = 0;
    std::vector<std::string> readyWords;
    std::vector<std::string> waitWords;
    std::vector<std::string> newWords;
    TrainingSettings settings;
};

struct TrainingWordSpeaker {
    int id = 0;
    std::string url;
    std::string accent;
};

// An answer on offer, and whether it is the right one.
using Variant = std::pair<std::string, bool>;

struct TrainingWord {
    int id = 0;
    int wordId = 0;
    // The stage that the word is at.
    int type = 1;
    std::string word;
    std::string translation;
    std::string partOfSpeech;
    std::vector<TrainingWordSpeaker> speakers;
    std::vector<Variant> ruVariants;
    std::vector<Variant> enVariants;
    // The wrong answers at each stage, counted while the learner trains.
    int type1Errors = 0;
    int type2Errors = 0;
    int type3Errors = 0;
    int type4Errors = 0;
    std::string json;
};

struct Training {
    int lastIdHistory = 0;
    std::vector<TrainingWord> words;
    // JSON texts that go back to the service with a request for one more word.
    std::string queue;
    std::string errors;
    std::string wordsJson;
    float trainingTime = 0;
};

struct TrainingFinishWord {
    int id = 0;
    int leftRepetition = 0;
    std::string nextDate;
};

struct TrainingFinish {
    // Despite its name, how long the training took, in seconds.
    int timeLeft = 0;
    std::vector<TrainingFinishWord> words;
};

struct RecommendedWord {
    WordFullInfoNamespace::WordBaseInfo wordInfo;
    std::string json;
};

TrainingSettings parseTrainingSettings(Json json);
GeneralInfo parseGeneralInfo(Json json);
std::vector<TrainingWord> parseTrainingWords(Json object);
Training parseTraining(Json json);
Training parseLocalTraining(Json array);
std::vector<TrainingFinishWord> parseTrainingFinishWords(Json array);
TrainingFinish parseTrainingFinish(Json json);
std::vector<RecommendedWord> parseRecommendedWords(Json array);

}  // namespace zorvic::ZorvicStructs::TrainingsStructs
