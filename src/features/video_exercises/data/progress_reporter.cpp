/*
 * Posts reports and lets identical ones share a single request. `send` stores the report before
 * `deliver` posts it, `deliver` gathers the listeners in `_underWay` under the report itself, and
 * `settle` calls them once the outcome is known. Only success removes the stored report, so a
 * failed one remains for `resendKept`.
 */
#include "features/video_exercises/data/progress_reporter.h"

#include <algorithm>

#include "core/user/zorvic_english_api_manager.h"

namespace zorvic {

void ProgressReporter::send(const PhraseReport& report, OnDone onSuccess, OnError onError) {
    OfflineProgress::keep(report);
    deliver(report, {std::move(onSuccess), std::move(onError)});
}

void ProgressReporter::resendKept(OnDone done) {
    const std::vector<PhraseReport> reports = OfflineProgress::load();
    for (const PhraseReport& report : reports) deliver(report, {});
    // The service may refuse another account's report for as long as this one is signed in.
    const auto lastOwn = std::ranges::find(reports.rbegin(), reports.rend(), currentUserId(), &PhraseReport::userId);
    // The loop above has already sent this report. While it is under way, this call starts no
    // second request and just adds `done` to its listeners.
    lastOwn == reports.rend() ? callIfSet(done) : deliver(*lastOwn, {std::move(done)});
}

void ProgressReporter::deliver(const PhraseReport& report, Listener listener) {
    const auto [entry, isNew] = _underWay.try_emplace(report);
    entry->second.push_back(std::move(listener));
    if (!isNew) return;
    // A report names its learner, so its outcome counts whoever is signed in by then.
    fetchJson(
        ApiRequest("/api/viriruvuruz/update_user_progress.php")
            .param("user_id", report.userId)
            .param("post_id", report.postId)
            .param("mistakes_counter", report.mistakes)
            .param("piece_index", report.pieceIndex)
            .forAnyAccount(),
        [this, report](Json reply) { settle(report, reply["success"].asBool()); },
        [this, report] { settle(report, false); });
}

void ProgressReporter::settle(const PhraseReport& report, bool hasArrived) {
    if (hasArrived) OfflineProgress::forget(report);
    // Taken out of the map before the listeners run, so one that sends the same report again
    // starts a new request instead of joining a finished one.
    const auto settled = _underWay.extract(report);
    for (const Listener& listener : settled.mapped()) callIfSet(hasArrived ? listener.onSuccess : listener.onError);
}

}  // namespace zorvic
