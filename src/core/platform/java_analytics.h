#pragma once

// The platform's channels to the analytics services. AnalyticsHelper is the only user. UI thread.

#include <string>
#include <utility>
#include <vector>

namespace zorvic::JavaAnalytics {

using Attributes = std::vector<std::pair<std::string, std::string>>;

enum class Channel { Generic, Exponea, Amplitude, Registration, Login };

// The subject is the event's name; for a registration and a login, the user id.
void send(Channel channel, const std::string& subject, const Attributes& attributes);
void setCurrentUserID(const std::string& userId);
void identifyExponeaCustomer(const std::string& id, const std::string& appId, const std::string& email,
                             const std::string& name, const std::string& phone);

}  // namespace zorvic::JavaAnalytics
