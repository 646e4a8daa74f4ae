/*
 * Tells the caller whether to go on, and if not, shows an alert that checks again when it is
 * dismissed. On true, retry has not been called: the caller proceeds by itself.
 */
#include "core/connection/disconnect_helper.h"

#include "core/connection/connection_status_helper.h"
#include "core/localization/tr.h"
#include "core/platform/native_alert.h"

namespace zorvic::DisconnectHelper {

bool showDisconnectMessageIfNeeded(const std::function<void()>& retry) {
    if (ConnectionStatusHelper::isInternetConnected()) return true;
    const auto onDismissed = [retry](int /*tag*/, NativeAlert::ButtonType button) {
        // The nested call shows a new alert while there is still no connection, so retry runs only
        // from the dismissal that finds it back.
        if (button == NativeAlert::ButtonType::Cancel && showDisconnectMessageIfNeeded(retry) && retry) retry();
    };
    NativeAlert::showWithCallback(tr("no_connection_title"), tr("please_check_connection"), "OK", {}, {}, 0,
                                  onDismissed);
    return false;
}

}  // namespace zorvic::DisconnectHelper
