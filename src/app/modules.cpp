/*
 * Hands the shared registry to each module in turn, so a new feature needs its own call here
 * before its screens can be opened.
 */
#include "app/modules.h"

#include "account/module.h"
#include "features/dictionary/module.h"
#include "features/feed/module.h"
#include "features/video_exercises/module.h"
#include "ui/navigation/registry.h"
#include "ui/navigation/sheets/about_sheets.h"

namespace zorvic {

void registerModules() {
    registerDictionary(registry());
    registerAboutSheets(registry());
    registerAccount(registry());
    registerVideoExercises(registry());
    registerFeed(registry());
}

}  // namespace zorvic
