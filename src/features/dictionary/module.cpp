#include "features/dictionary/module.h"

#include "ui/navigation/registry.h"

namespace zorvic {

void registerDictionary(Registry& registry) {
    registry.addLink("dict", SceneType::Dictionary);
}

}  // namespace zorvic
