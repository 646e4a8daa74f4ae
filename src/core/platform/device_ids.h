#pragma once

// The ids that outside services keep for this installation; empty where there is none. UI thread.

#include <string>

namespace zorvic::IDHelper {

// These two do not exist on this platform.
inline std::string getIDFV() {
    return {};
}
inline std::string getIDFA() {
    return {};
}

std::string getYandexMetricaDeviceID();
std::string getFirebaseUserPseudoID();
std::string getFirebaseAdvertisingID();
std::string getGAID();
std::string getHOAID();
std::string getAppSetID();
std::string getMyTrackerID();

}  // namespace zorvic::IDHelper
