#include "features/video_exercises/data/progress_reporter.h"

namespace zorvic {
namespace {

// A report names its learner, so its outcome counts whoever is signed in by then.
void deliver(const PhraseReport& report, const std::function<void(bool hasArrived)>& onOutcome) {
    fetchJson(
        ApiRequest("/api/viriruvuruz/update_user_progress.php")
            .param("user_id", report.userId)
            .param("post_id", report.postId)
            .param("mistakes_counter", report.mistakes)
            .param("piece_index", report.pieceIndex)
            .forAnyAccount(),
        [onOutcome](Json reply) { onOutcome(reply["success"].asBool()); }, [onOutcome] { onOutcome(false); });
}

}  // namespace

void ProgressReporter::send(const PhraseReport& report, OnDone onSuccess, OnError onError) {
    deliver(report, [=, this, serial = ++_lastSerial](bool hasArrived) {
        recordOutcome(report, serial, hasArrived);
        callIfSet(hasArrived ? onSuccess : onError);
    });
}

void ProgressReporter::recordOutcome(const PhraseReport& report, unsigned serial, bool hasArrived) {
    // Replies come in any order, and an earlier phrase must not undo a later one.
    unsigned& latest = _latestSettled[{report.userId, report.postId}];
    if (serial < latest) return;
    latest = serial;
    hasArrived ? OfflineProgress::forgetExercise(report.userId, report.postId) : OfflineProgress::keep(report);
}

void ProgressReporter::resendKept(OnDone done) {
    const std::vector<PhraseReport> reports = OfflineProgress::load();
    if (reports.empty()) return callIfSet(done);
    for (const PhraseReport& report : reports) {
        if (_resending.try_emplace(report).second) resend(report);
    }
    _resending[reports.back()].push_back(std::move(done));
}

void ProgressReporter::resend(const PhraseReport& report) {
    deliver(report, [this, report](bool hasArrived) {
        const std::vector<OnDone> waiting = std::move(_resending.extract(report).mapped());
        if (!hasArrived) return;
        OfflineProgress::forget(report);
        for (const OnDone& done : waiting) callIfSet(done);
    });
}

}  // namespace zorvic
