#pragma once

// The feed of new content, the mailing lessons, and the comments on content of every kind.

namespace zorvic {

class Registry;

void registerFeed(Registry& registry);

}  // namespace zorvic
