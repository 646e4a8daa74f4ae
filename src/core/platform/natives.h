#pragma once

namespace zorvic {

// Enters into the bridge's table the core's native methods, which the platform may call on any thread. Once, when the
// application object is made.
void registerCoreNatives();

}  // namespace zorvic
