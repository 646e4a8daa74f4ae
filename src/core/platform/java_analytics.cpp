/*
 * Sends events and user details to one Java class. The channel selects the Java method, and the
 * attributes travel as one flat list of texts.
 */
#include "core/platform/java_analytics.h"

#include "core/platform/java_classes.h"

namespace zorvic::JavaAnalytics {
namespace {

// Generic leaves the switch for the shared return, which also serves a value outside the enum. A
// new channel without a case here would go out as a generic event.
const char* methodOf(Channel channel) {
    switch (channel) {
        case Channel::Exponea:
            return "sendExponeaEvent";
        case Channel::Amplitude:
            return "sendAmplitudeEvent";
        case Channel::Registration:
            return "trackRegistrationEvent";
        case Channel::Login:
            return "trackLoginEvent";
        case Channel::Generic:
            break;
    }
    return "sendEvent";
}

}  // namespace

void send(Channel channel, const std::string& subject, const Attributes& attributes) {
    std::vector<std::string> keysAndValues;
    // Key and value alternate: {a: 1, b: 2} becomes a, 1, b, 2. Order and repeated keys are kept,
    // and the list's length is always even.
    for (const auto& [key, value] : attributes) keysAndValues.insert(keysAndValues.end(), {key, value});
    Java::call(Java::kAnalytics, methodOf(channel), subject, std::move(keysAndValues));
}

void setCurrentUserID(const std::string& userId) {
    Java::call(Java::kAnalytics, "setCurrentUserID", userId);
}

void identifyExponeaCustomer(const std::string& id, const std::string& appId, const std::string& email,
                             const std::string& name, const std::string& phone) {
    Java::call(Java::kAnalytics, "identifyExponeaCustomer", id, appId, email, name, phone);
}

}  // namespace zorvic::JavaAnalytics
