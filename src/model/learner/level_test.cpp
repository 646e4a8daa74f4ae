/*
 * Turns the JSON of level tests into structs along two paths. parseTestInfo reads a test to be
 * taken: its preview, then its questions with the answers on offer. parseTestResult reads a
 * finished one: the totals, the percentages by skill and the questions with what the learner
 * answered. Both paths start a question with parseTextAndMedia and then fill different members of
 * the same TestQuestion, so a member that one path leaves alone keeps its default.
 */
#include "model/learner/level_test.h"

#include "base/text/html.h"
#include "base/text/replace.h"
#include "model/reading.h"

namespace zorvic::ZorvicStructs::TestsStructs {
namespace {

std::string plainText(Json html) {
    return Utils::clearHtmlTags(html.asString());
}

// Breaks become newlines before the tags are cleared, as afterwards nothing would show where they
// stood: "a<br>b" turns into "a", a newline and "b".
std::string plainTextWithLineBreaks(Json html) {
    std::string text = html.asString();
    for (const char* tag : {"<br/>", "<br />", "<br>"}) ZorvicStringUtils::replaceEach(text, tag, "\n");
    return Utils::clearHtmlTags(text);
}

TestQuestion parseTextAndMedia(Json json) {
    TestQuestion question;
    question.question = plainText(json["question"]);
    question.hasFile = !json["file"].asString().empty();
    // The three addresses are read only for a question with a file; without one they stay empty,
    // even if the JSON names them.
    if (question.hasFile) {
        json.read("video_file_url", question.videoFileUrl);
        json.read("audio_file_url", question.audioFileUrl);
        json.read("image_file_url", question.imageFileUrl);
    }
    return question;
}

// A result lists the right answer first.
std::vector<TestQuestionAnswer> parsePossibleAnswers(Json object) {
    std::vector<TestQuestionAnswer> answers;
    for (const JsonMember& member : object.members()) {
        // The size before the push gives a number from 1, so three members get 1, 2 and 3, and
        // only the first is marked correct.
        const int num = static_cast<int>(answers.size()) + 1;
        answers.push_back({.correct = num == 1 ? 1 : 0, .value = member.value.view().asString(), .num = num});
    }
    return answers;
}

}  // namespace

TestPreviewInfo parseTestPreviewInfo(const JsonSource& json) {
    TestPreviewInfo preview;
    preview.syncInfo = parseSyncInfo(json);
    json.read("name", preview.name);
    json.read("preview_img", preview.previewImg);
    json.read("questions_count", preview.questionsCount);
    json.read("post_date", preview.postDate);
    return preview;
}

TestInfo parseTestInfo(const JsonSource& json) {
    TestInfo test;
    test.previewData = parseTestPreviewInfo(json["preview_data"]);
    json.read("level_test_id", test.levelTestId);
    json.read("questions_left", test.questionsLeft);
    for (Json question : valuesOf(json["results"])) test.results.push_back(parseTestQuestions(question));
    // The mark goes on the last question read. Calling back() on an empty list would be undefined,
    // hence the check.
    if (!test.results.empty()) test.results.back().lastQuestion = true;
    return test;
}

TestQuestion parseTestQuestions(const JsonSource& json) {
    TestQuestion question = parseTextAndMedia(json);
    json.read("id", question.id);
    json.read("category_id", question.categoryId);
    question.answers = mapEvery(json["answers"], parseTestAnswers);
    question.writingAnswers = mapEvery(json["writing"]["answers"], parseTestWritingAnswer);
    return question;
}

TestQuestionAnswer parseTestAnswers(const JsonSource& json) {
    return {.correct = json["correct"].asInt(), .value = plainText(json["value"]), .num = json["num"].asInt()};
}

TestWritingQuestionAnswer parseTestWritingAnswer(const JsonSource& json) {
    return {.text = json["text"].asString(), .zorvics = json["zorvics"].strings()};
}

TestResult parseTestResult(const JsonSource& json) {
    TestResult result;
    const Json summary = json["level_test"];
    summary.read("total", result.total);
    summary.read("correct_count", result.correctCount);
    result.levelEn = plainText(summary["level_en"]);
    // The skill's name is dropped, so a percentage is known only by its position in the list.
    for (const auto& [name, skill] : summary["results"].members()) {
        result.skillPercents.push_back(skill["percent"].asInt());
    }
    result.results = mapEvery(json["results"], parseQuestionResult);
    return result;
}

TestQuestion parseQuestionResult(const JsonSource& json) {
    TestQuestion question = parseTextAndMedia(json);
    // The preview picture belongs to a video, so it is looked up only when there is a video
    // address.
    if (question.hasFile && json["video_file_url"].isString()) {
        json.read("video_file_preview", question.videoFilePreview);
    }
    question.comment = plainTextWithLineBreaks(json["comment"]);
    readIntAsFlag(json, "is_skip", question.isSkip);
    readIntAsFlag(json, "correct", question.correct);
    readNumericText(json, "category_id", question.categoryId);
    json.read("answer_num", question.answerNum);
    json.read("your_answer", question.yourAnswer);
    question.answers = parsePossibleAnswers(json["possible_answers"]);
    return question;
}

}  // namespace zorvic::ZorvicStructs::TestsStructs
