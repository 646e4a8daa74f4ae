#pragma once

namespace zorvic {

// Lets every feature register its screens, links and cards. Once, before the first screen.
void registerModules();

}  // namespace zorvic
