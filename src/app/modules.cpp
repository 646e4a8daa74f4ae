#include "app/modules.h"

#include "features/dictionary/module.h"
#include "features/video_exercises/module.h"
#include "ui/navigation/registry.h"

namespace zorvic {

void registerModules() {
    registerDictionary(registry());
    registerVideoExercises(registry());
}

}  // namespace zorvic
