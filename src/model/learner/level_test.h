#pragma once

// Level tests: their questions, answers and results.

#include <string>
#include <vector>

#include "model/json_source.h"
#include "model/sync_info.h"

namespace zorvic::ZorvicStructs::TestsStructs {

struct TestPreviewInfo {
    // Its id is the test's slug.
    SyncInfo syncInfo;
    std::string name;
    std::string previewImg;
    int questionsCount = 0;
    // A built-in test shows a picture of the app, and its duration in place of the count.
    bool isPreset = false;
    std::string durationText;
    int postDate = 0;
    // Never read from JSON.
    std::string title;

    const std::string& sortTitle() const { return title; }
    int sortDate() const { return postDate; }
};

struct TestQuestionAnswer {
    int correct = 0;
    std::string value;
    int num = 0;
};

struct TestWritingQuestionAnswer {
    std::string text;
    std::vector<std::string> zorvics;
};

// A question to answer, or one of a result: each reader fills its share, and the screens fill the learner's answer.
struct TestQuestion {
    std::string question;
    std::string videoFileUrl;
    std::string videoFilePreview;
    std::string imageFileUrl;
    std::string audioFileUrl;
    bool hasFile = false;
    std::string comment;
    std::string yourAnswer;
    std::string normalizedAnswer;
    // The skill: 1 listening, 2 grammar, 3 speaking, 4 writing.
    int categoryId = 0;
    int id = -1;
    bool correct = false;
    bool isSkip = false;
    bool lastQuestion = false;
    int answerNum = 0;
    bool answered = false;
    std::vector<TestQuestionAnswer> answers;
    std::vector<TestWritingQuestionAnswer> writingAnswers;
};

struct TestInfo {
    int levelTestId = 0;
    int questionsLeft = 0;
    std::vector<TestQuestion> results;
    TestPreviewInfo previewData;
};

struct TestResult {
    int total = 0;
    int correctCount = 0;
    std::string levelEn;
    std::vector<TestQuestion> results;
    // In the order of the skills.
    std::vector<int> skillPercents;
};

TestPreviewInfo parseTestPreviewInfo(const JsonSource& json);
TestInfo parseTestInfo(const JsonSource& json);
TestQuestion parseTestQuestions(const JsonSource& json);
TestQuestionAnswer parseTestAnswers(const JsonSource& json);
TestWritingQuestionAnswer parseTestWritingAnswer(const JsonSource& json);
TestResult parseTestResult(const JsonSource& json);
TestQuestion parseQuestionResult(const JsonSource& json);

}  // namespace zorvic::ZorvicStructs::TestsStructs
