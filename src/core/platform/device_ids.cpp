/*
 * Fetches each id from one Java class through a shared helper. Nothing is stored here, so an id
 * that was empty is asked for again at the next call.
 */
#include "core/platform/device_ids.h"

#include "core/platform/java_classes.h"

namespace zorvic::IDHelper {
namespace {

// The text passed in is the Java method's name and has to change together with it.
std::string getStringFromJNI(const char* method) {
    return Java::call<std::string>(Java::kIdentifiers, method);
}

}  // namespace

std::string getYandexMetricaDeviceID() {
    return getStringFromJNI("getYandexMetricaDeviceID");
}

std::string getFirebaseUserPseudoID() {
    return getStringFromJNI("getFirebaseUserPseudoID");
}

std::string getFirebaseAdvertisingID() {
    return getStringFromJNI("getFirebaseAdvertisingID");
}

std::string getGAID() {
    return getStringFromJNI("getGAID");
}

std::string getHOAID() {
    return getStringFromJNI("getHOAID");
}

std::string getAppSetID() {
    return getStringFromJNI("getAppSetID");
}

std::string getMyTrackerID() {
    return getStringFromJNI("getMyTrackerID");
}

}  // namespace zorvic::IDHelper
