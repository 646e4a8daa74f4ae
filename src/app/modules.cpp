#include "app/modules.h"

namespace zorvic {

void registerModules() {}

}  // namespace zorvic
