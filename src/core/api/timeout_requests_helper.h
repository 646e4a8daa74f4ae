#pragma once

// Spaces out repeated requests, each kind of which goes by a key. UI thread.

#include <string>

namespace zorvic::TimeoutRequestsHelper {

// Whether more than that many seconds have passed since this kind was last started.
bool canInitRequest(const std::string& key, int seconds);
void requestInited(const std::string& key);
void resetTimeout(const std::string& key);
void reset();

}  // namespace zorvic::TimeoutRequestsHelper
