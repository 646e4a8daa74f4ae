#include "app/modules.h"

#include "ui/navigation/registry.h"
#include "ui/navigation/sheets/about_sheets.h"

namespace zorvic {

void registerModules() {
    registerAboutSheets(registry());
}

}  // namespace zorvic
