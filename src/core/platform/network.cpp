/*
 * Passes questions about the network and orders to the cookie store straight on to Java. Nothing
 * is cached here, so each call crosses the bridge again and the answer is the platform's at that
 * moment.
 */
#include "core/platform/network.h"

#include "core/platform/java_classes.h"

namespace zorvic {

std::string ConnectionStatusNativeHelper::checkConnectionSync(const std::string& url) {
    return Java::call<std::string>(Java::kConnectivity, "checkConnection", url);
}

bool ConnectionStatusNativeHelper::isWiFi() {
    return Java::call<bool>(Java::kConnectivity, "isWiFi");
}

void CookiesHelper::flushCookies() {
    Java::callOnInstance(Java::kCookieStore, "flushCookies");
}

void CookiesHelper::clearCookies() {
    Java::callOnInstance(Java::kCookieStore, "clearCookies");
}

std::string CookiesHelper::getGuestId() {
    return Java::callOnInstance<std::string>(Java::kCookieStore, "getGuestId");
}

}  // namespace zorvic
