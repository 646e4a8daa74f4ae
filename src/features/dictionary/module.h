#pragma once

namespace zorvic {

class Registry;

// The personal dictionary, the word cards and the rows that show words and phrases.
void registerDictionary(Registry& registry);

}  // namespace zorvic
