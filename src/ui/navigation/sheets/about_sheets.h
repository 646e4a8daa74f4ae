#pragma once

namespace zorvic {

class Registry;

// The sheets in which features introduce themselves with a few pictures and texts.
void registerAboutSheets(Registry& registry);

}  // namespace zorvic
