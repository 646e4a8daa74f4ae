#pragma once

// What is measured inside the app's process. Each trial reports its readings, or throws DriveFailure when the app did
// not do what was to be measured.

#include "bench/measure.h"
#include "hosts/headless/script/driven_app.h"

namespace zorvic::bench {

constexpr double kFrameSeconds = 1.0 / 60;

// The app as a host starts it, with a running clock and without waiting for the service.
void timeStart(const DeviceProfile& device);

void timeScreen(DrivenApp& app, const std::string& name);
void countIdleDraws(DrivenApp& app);
void weighExerciseRounds(DrivenApp& app);
void timeScrolling(DrivenApp& app);
void timeDownload(DrivenApp& app);
void timeDictionaryReading(DrivenApp& app);

}  // namespace zorvic::bench
