#pragma once

#include <string>
#include <vector>

#include "core/api/api_request.h"

namespace zorvic {

// The client of the mailings that the learner can receive. It keeps nothing. UI thread.
class NotificationSubscriptionsAPIManager {
public:
    struct SubscriptionInfo {
        std::string title;
        std::string id;
        bool isActive = false;
    };
    using Subscriptions = std::vector<SubscriptionInfo>;

    static NotificationSubscriptionsAPIManager* getInstance();

    // An empty list is a failure.
    void requestSubscriptions(std::function<void(const Subscriptions&)> onSuccess, OnError onError);
    // Nothing is reported back.
    void updateCustomerConsent(const SubscriptionInfo& info);
};

}  // namespace zorvic
