/*
 * Reads the current user's mailings from the service and sends back single changes to them. A
 * reply is parsed into a plain list and handed straight to the callback; a change goes out as one
 * request with the user, the mailing and its new state.
 */
#include "account/profile/notification_subscriptions_api_manager.h"

#include "core/user/zorvic_english_api_manager.h"

namespace zorvic {
namespace {

NotificationSubscriptionsAPIManager::SubscriptionInfo parseSubscription(Json json) {
    // The values follow the order of the fields in SubscriptionInfo; title and id are both
    // strings, so swapping them would still compile.
    return {json["title"].asString(), json["id"].asString(), json["isActive"].asBool()};
}

}  // namespace

NotificationSubscriptionsAPIManager* NotificationSubscriptionsAPIManager::getInstance() {
    static NotificationSubscriptionsAPIManager instance;
    return &instance;
}

void NotificationSubscriptionsAPIManager::requestSubscriptions(std::function<void(const Subscriptions&)> onSuccess,
                                                               OnError onError) {
    const auto onReply = [=](Json reply) {
        const Subscriptions list = reply["response"]["subscriptions"].map(parseSubscription);
        // Both conditions are needed: a filled list with a false status and an empty one with a
        // true status end in onError alike.
        reply["status"].asBool() && !list.empty() ? callIfSet(onSuccess, list) : callIfSet(onError);
    };
    fetchJson(ApiRequest("/api2/userLK/getSubscriptionsPageFunc").param("userId", currentUserId()), onReply, onError);
}

// Queued, so that two quick changes of one mailing cannot overtake each other.
void NotificationSubscriptionsAPIManager::updateCustomerConsent(const SubscriptionInfo& info) {
    fetch(ApiRequest("/api2/user/updateOneSubscription")
              .withoutSuffix()
              .field("userId", currentUserId())
              .field("status", info.isActive)
              .field("subscription", info.id)
              .queued());
}

}  // namespace zorvic
