#include "app/modules.h"

#include "features/dictionary/module.h"
#include "ui/navigation/registry.h"

namespace zorvic {

void registerModules() {
    registerDictionary(registry());
}

}  // namespace zorvic
