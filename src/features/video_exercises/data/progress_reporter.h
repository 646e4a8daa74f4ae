#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/api/api_request.h"
#include "features/video_exercises/data/offline_progress.h"

namespace zorvic {

// Delivers reports of solved phrases. One that fails is kept on the device until the service has confirmed it, or a
// later one of the same exercise. It must outlive its requests. UI thread.
class ProgressReporter {
public:
    void send(const PhraseReport& report, OnDone onSuccess, OnError onError);
    // `done` runs at once when nothing is kept, and otherwise if the last kept report succeeds.
    void resendKept(OnDone done);

private:
    void recordOutcome(const PhraseReport& report, unsigned serial, bool hasArrived);
    void resend(const PhraseReport& report);

    unsigned _lastSerial = 0;
    // By learner and exercise: the serial number of the latest report whose outcome is known.
    std::map<std::pair<int, std::string>, unsigned> _latestSettled;
    // Kept reports on their way, and who waits for each.
    std::map<PhraseReport, std::vector<OnDone>> _resending;
};

}  // namespace zorvic
