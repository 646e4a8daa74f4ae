#pragma once

namespace zorvic::SyncHelper {

// Brings the progress of cached items up to date with the service. Lower layers get here through the app delegate. UI
// thread.
void startSync();

}  // namespace zorvic::SyncHelper
