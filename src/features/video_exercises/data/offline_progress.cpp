/*
 * Stores the reports as one JSON array in the cache and holds no copy in memory, so each operation
 * starts by reading the whole array. `keep` replaces or appends a report and writes the array
 * back. `load` and `forget` both go through `forgetIf`, which removes the reports that a condition
 * matches and returns the rest.
 */
#include "features/video_exercises/data/offline_progress.h"

#include <algorithm>

#include "base/json.h"
#include "base/text/convert.h"
#include "core/cache/cache_manager.h"
#include "core/user/zorvic_english_api_manager.h"

namespace zorvic::OfflineProgress {
namespace {

constexpr DataType kStore = DataType::VideoOfflineProgress;

// The file has its numbers as decimal texts.
int readNumber(Json value, int fallback = 0) {
    // A missing value gives the fallback, and so does a number that is not stored as text.
    return value.isString() ? ZorvicStringUtils::leadingInt(value.asString()) : fallback;
}

PhraseReport fromJson(Json json) {
    // An entry without a user id is read as the guest's, which makes `load` drop it.
    return {.userId = readNumber(json["user_id"], kGuestId),
            .postId = json["post_id"].asString(),
            .mistakes = readNumber(json["mistakes_counter"]),
            .pieceIndex = readNumber(json["piece_index"])};
}

JsonValue toJson(const PhraseReport& report) {
    return JsonValue::object({{"user_id", std::to_string(report.userId)},
                              {"post_id", report.postId},
                              {"mistakes_counter", std::to_string(report.mistakes)},
                              {"piece_index", std::to_string(report.pieceIndex)}});
}

std::vector<PhraseReport> read() {
    return JsonValue::parseOrNull(CacheManager::getString(kStore, "")).view().map(fromJson);
}

void write(const std::vector<PhraseReport>& reports) {
    // When the last report goes, the file goes too, instead of staying behind with an empty array.
    if (reports.empty()) return CacheManager::deleteData(kStore, "");
    JsonValue array = JsonValue::array();
    for (const PhraseReport& report : reports) array.push(toJson(report));
    CacheManager::saveData(array.toString(), CacheManager::getDataPath(kStore, ""));
}

template <class Predicate>
std::vector<PhraseReport> forgetIf(Predicate matches) {
    std::vector<PhraseReport> reports = read();
    // Nothing is written unless something was removed, so an ordinary load leaves the file alone.
    if (std::erase_if(reports, matches) > 0) write(reports);
    return reports;
}

}  // namespace

std::vector<PhraseReport> load() {
    return forgetIf([](const PhraseReport& report) { return report.userId == kGuestId || report.postId.empty(); });
}

void keep(const PhraseReport& report) {
    std::vector<PhraseReport> reports = read();
    // Mistakes and piece index are left out of the match: a report of piece 4 overwrites the same
    // learner's report of piece 3 in that exercise.
    const auto earlier = std::ranges::find_if(reports, [&](const PhraseReport& kept) {
        return kept.userId == report.userId && kept.postId == report.postId;
    });
    if (earlier == reports.end()) {
        reports.push_back(report);
    } else {
        *earlier = report;
    }
    write(reports);
}

void forget(const PhraseReport& report) {
    // Compares all four fields, so a late confirmation of piece 3 does not remove a report of
    // piece 4.
    forgetIf([&](const PhraseReport& kept) { return kept == report; });
}

}  // namespace zorvic::OfflineProgress
