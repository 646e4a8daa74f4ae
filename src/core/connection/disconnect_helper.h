#pragma once

#include <functional>

namespace zorvic::DisconnectHelper {

// True when the service is reachable and the caller may go ahead. Otherwise shows an alert that comes back until the
// learner confirms it with the service reachable, and then runs `retry`, which must be guarded. UI thread.
bool showDisconnectMessageIfNeeded(const std::function<void()>& retry);

}  // namespace zorvic::DisconnectHelper
