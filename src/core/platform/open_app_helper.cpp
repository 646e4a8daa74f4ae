/*
 * Keeps the latest incoming link until navigation collects it, and sends links out of the app.
 */
#include "core/platform/open_app_helper.h"

#include <mutex>

#include "core/app_delegate.h"
#include "core/platform/java_classes.h"
#include "engine/actions/ui_thread.h"
#include "engine/platform/device.h"

namespace zorvic {
namespace {

std::mutex openParametersMutex;
std::string openParameters;

}  // namespace

void OpenAppHelper::setQVOpenParameters(const std::string& link) {
    const std::lock_guard lock(openParametersMutex);
    // A second link replaces one that has not been read yet.
    openParameters = link;
}

std::string OpenAppHelper::getQVOpenParameters() {
    const std::lock_guard lock(openParametersMutex);
    // Reading and emptying happen under one lock, so two readers cannot both get the same link.
    return std::exchange(openParameters, {});
}

bool OpenAppHelper::openOutsideApp(const std::string& link) {
    return Java::call<bool>(Java::kOpenApp, "openApp", link);
}

void NotificationAPIManager::pushReceived(const std::string& link) {
    postToUiThread([link] {
        OpenAppHelper::setQVOpenParameters(link);
        // The link must be stored first, because `openStoredLink` takes no argument.
        if (!appDelegate().openStoredLink() && !link.empty()) Device::openURL(link);
    });
}

}  // namespace zorvic
