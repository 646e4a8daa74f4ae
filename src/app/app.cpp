/*
 * Ties the app to its host: one call fills the bridge's table, the other makes a fresh
 * MainApplication that the caller owns.
 */
#include "app/app.h"

#include "account/sign_in/social_helper.h"
#include "app/main_application.h"
#include "base/log.h"
#include "core/platform/natives.h"
#include "engine/platform/engine.h"

namespace zorvic::App {

void addNatives() {
    Engine::addNatives();
    registerCoreNatives();
    SocialHelper::addNatives();
}

std::unique_ptr<Application> create() {
    logMessage("main: creating the application");
    return std::make_unique<MainApplication>();
}

}  // namespace zorvic::App
