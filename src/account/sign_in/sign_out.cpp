/*
 * Leaves the account in one chain: the alert's confirmation calls signOutAndRestart, which signs
 * out of the networks and then the service.
 */
#include "account/sign_in/sign_out.h"

#include "account/sign_in/social_helper.h"
#include "core/app_delegate.h"
#include "core/localization/localization_api_manager.h"
#include "core/localization/tr.h"
#include "core/platform/native_alert.h"
#include "core/platform/network.h"
#include "core/user/reset_helper.h"
#include "core/user/zorvic_english_api_manager.h"

namespace zorvic {

void confirmSignOut() {
    NativeAlert::confirm(tr("logout_title"), tr("logout_subtitle"), tr("cancel"), "ОК", signOutAndRestart);
}

void signOutAndRestart() {
    SocialHelper::logout();
    ZorvicEnglishAPIManager::getInstance()->logout([] {
        // The old user's data goes before rebuildScreens, so that the new screens are not built
        // from it.
        ResetHelper::resetManagers();
        CookiesHelper::clearCookies();
        LocalizationAPIManager::deleteInstance();
        appDelegate().rebuildScreens();
    });
}

}  // namespace zorvic
