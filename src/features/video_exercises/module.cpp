#include "features/video_exercises/module.h"

#include "ui/navigation/registry.h"

namespace zorvic {

void registerVideoExercises([[maybe_unused]] Registry& registry) {}

}  // namespace zorvic
