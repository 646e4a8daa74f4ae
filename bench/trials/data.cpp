#include <rapidjson/document.h>

#include "base/files.h"
#include "bench/trials/trials.h"
#include "bench/workload.h"
#include "core/api/api_request.h"
#include "core/downloads/http_request_progress.h"
#include "engine/actions/ui_thread.h"
#include "engine/storage/paths.h"
#include "hosts/common/subprocess.h"
#include "model/learner/dictionary.h"

namespace zorvic::bench {
namespace {

constexpr int kDictionaryWords = 5000;
// With some to spare, since one id that is no headword's spoils its whole import.
constexpr int kImportedWords = 12000, kWordsInImport = 4;

void downloadThroughQueue(const std::string& url, const std::string& file) {
    HttpRequestProgress* queue = HttpRequestProgress::getInstance();
    queue->sendRequest({._url = url, ._file = file, ._progress_func = [](float) {}});
    while (queue->isRequestParamsInQueue(file)) {
        UiQueue::wait(kFrameSeconds);
        UiQueue::drain();
    }
}

// Fills an empty dictionary, and gives the service's reply that lists it.
std::string makeLargeDictionary(DrivenApp& app) {
    app.run("signin new@example.com");
    for (int first = 1; first <= kImportedWords; first += kWordsInImport) {
        JsonValue words = JsonValue::array();
        for (int id = first; id < first + kWordsInImport; ++id) {
            words.push(JsonValue::object({{"word_id", std::to_string(id)}}));
        }
        fetch(ApiRequest("/api2/dictionary/addWordsFromMassImport").field("words", words.toString()).queued());
    }
    app.run("wait 0");
    std::string text;
    fetch(ApiRequest("/api/dict2/mywords.php").param("count", kDictionaryWords),
          [&](const HttpResponse& response) { text = response.body; });
    app.run("wait 0");
    return text;
}

}  // namespace

void timeDownload(DrivenApp& app) {
    constexpr int kRuns = 5;
    app.run("signin new@example.com");
    const std::string url = BaseUrlHelper::getBaseUrl() + kLargeFilePath, file = "large.bin";
    const std::string path = Paths::writable() + file;
    const auto timeToFetch = [&](const auto& download) {
        const double milliseconds = timeOf(download);
        if (files::size(path) != kLargeFileBytes) throw DriveFailure("the file did not arrive whole");
        files::remove(path);
        return milliseconds;
    };
    Samples queue, curl;
    for (int run = 0; run < kRuns; ++run) {
        curl.push_back(timeToFetch([&] { captureOutput({"curl", "--silent", "--noproxy", "*", "-o", path, url}); }));
        queue.push_back(timeToFetch([&] { downloadThroughQueue(url, file); }));
    }
    report("queue_ms", median(queue));
    report("curl_ms", median(curl));
}

void timeDictionaryReading(DrivenApp& app) {
    using ZorvicStructs::VideoDictionaryStructs::parseWords;
    constexpr int kRuns = 21;
    const std::string text = makeLargeDictionary(app);
    if (parseWords(text).size() != kDictionaryWords) throw DriveFailure("the dictionary is not whole");
    Samples json, records;
    for (int run = 0; run < kRuns; ++run) {
        json.push_back(timeOf([&] { rapidjson::Document().Parse(text.c_str()); }, threadMs));
        records.push_back(timeOf([&] { parseWords(text); }, threadMs));
    }
    report("json_ms", median(json));
    report("records_ms", median(records));
}

}  // namespace zorvic::bench
