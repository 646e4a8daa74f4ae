#pragma once

// The ways into an exercise. Each makes it the manager's current preview, where the next screen finds it. UI thread.

#include <string>

#include "features/video_exercises/data/records.h"

namespace zorvic::OpenExercise {

// Over the current screen. For one that is under way it first asks whether to watch or to go on working.
void fromList(const ViriruvuruzPreviewInfo& preview);
// In place of the current screen.
void fromRecommendation(const ViriruvuruzPreviewInfo& preview);
// In place of every screen. Unless it is cached, only its id is known until the exercise arrives.
void fromLink(const std::string& id);

}  // namespace zorvic::OpenExercise
