#pragma once

// The ways into an exercise. Each leaves with the manager what the next screen looks for there. UI thread.

#include <optional>
#include <string>

#include "features/video_exercises/data/records.h"

namespace zorvic::OpenExercise {

// Over the current screen. For one that is under way it first asks whether to watch or to go on working.
void fromList(const ViriruvuruzPreviewInfo& preview);
// In place of the current screen.
void fromRecommendation(const ViriruvuruzPreviewInfo& preview);
// In place of every screen. Unless it is cached, only its id is known until the exercise arrives.
void fromLink(const std::string& id);

// Over the current screen: the first `count` phrases of the current exercise, or all of them.
void phraseList(std::optional<int> count = {});

}  // namespace zorvic::OpenExercise
