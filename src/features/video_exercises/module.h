#pragma once

// Video exercises: watching a short video with subtitles, then rebuilding its phrases from pieces.

namespace zorvic {

class Registry;

void registerVideoExercises(Registry& registry);

}  // namespace zorvic
