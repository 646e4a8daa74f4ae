#pragma once

// The id of the advertisement that brought the learner, kept over restarts until a sign-in has reported it. UI thread.

#include <string>

namespace zorvic::AdTrackingManager {

// Percent-encoded; empty when there is none.
std::string getTID();
void setTID(const std::string& id);

}  // namespace zorvic::AdTrackingManager
