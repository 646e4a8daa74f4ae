#pragma once

// Where the learner stopped each video, in seconds; kept across restarts. UI thread.

#include <string>

namespace zorvic::VideoTimeHelper {

float getStopTime(const std::string& videoId);
void setStopTime(const std::string& videoId, float seconds);

}  // namespace zorvic::VideoTimeHelper
