#pragma once

// The platform's view of the network, and its cookie store, which carries the signed-in state. UI thread.

#include <string>

namespace zorvic {

namespace ConnectionStatusNativeHelper {
// Blocks until the platform has fetched the URL; the body, or an empty text.
std::string checkConnectionSync(const std::string& url);
bool isWiFi();
}  // namespace ConnectionStatusNativeHelper

namespace CookiesHelper {
// Writes the cookies to storage.
void flushCookies();
void clearCookies();
std::string getGuestId();
// The store loads them by itself.
inline void loadCookies() {}
}  // namespace CookiesHelper

}  // namespace zorvic
