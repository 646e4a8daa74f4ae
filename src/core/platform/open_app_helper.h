#pragma once

// Links into the app and out of it.

#include <string>

namespace zorvic {

namespace OpenAppHelper {
// The link that the app was opened with waits here until navigation reads it, once. Any thread.
void setQVOpenParameters(const std::string& link);
std::string getQVOpenParameters();
// Whether the platform found something to open it with. UI thread.
bool openOutsideApp(const std::string& link);
}  // namespace OpenAppHelper

namespace NotificationAPIManager {
// Opens a push message's link on the UI thread: in the app if it is the app's own, else outside. Any thread.
void pushReceived(const std::string& link);
}  // namespace NotificationAPIManager

}  // namespace zorvic
