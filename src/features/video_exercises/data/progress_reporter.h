#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/api/api_request.h"
#include "features/video_exercises/data/offline_progress.h"

namespace zorvic {

// Delivers reports of solved phrases. Each is kept on the device from before it is sent until the service has confirmed
// it, or a later one of the same exercise has taken its place. It must outlive its requests. UI thread.
class ProgressReporter {
public:
    void send(const PhraseReport& report, OnDone onSuccess, OnError onError);
    // `done` runs when the current learner's last kept report has arrived, or at once if there is none.
    void resendKept(OnDone done);

private:
    struct Listener {
        OnDone onSuccess{};
        OnError onError{};
    };

    // Joins the same report if it is on its way already.
    void deliver(const PhraseReport& report, Listener listener);
    void settle(const PhraseReport& report, bool hasArrived);

    std::map<PhraseReport, std::vector<Listener>> _underWay;
};

}  // namespace zorvic
