#pragma once

namespace zorvic {

class Registry;

// The profile sheet and the sheets that it leads to.
void registerProfile(Registry& registry);

}  // namespace zorvic
