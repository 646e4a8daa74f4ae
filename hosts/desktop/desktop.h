#pragma once

#include "hosts/desktop/desktop_options.h"

namespace zorvic {

// Starts the local service, opens the window and runs the app in it until it is closed. Throws std::runtime_error, with
// a sentence for the user, when it cannot start.
void runDesktop(DesktopOptions options);

}  // namespace zorvic
