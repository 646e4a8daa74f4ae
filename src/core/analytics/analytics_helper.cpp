/*
 * Builds analytics events and hands them to the Java side, each on a named channel. Product events
 * look up their ids in a table by type, add their own attributes and go out through
 * sendExponeaEvent, which puts the standard attributes first. Onboarding events take a time from a
 * shared counter and go to both Exponea and Amplitude. An activation first asks the server and is
 * sent from the callback.
 */
#include "core/analytics/analytics_helper.h"

#include <algorithm>

#include "base/clock.h"
#include "build_settings.h"
#include "core/analytics/id_helper.h"
#include "core/api/api_request.h"
#include "core/config/time_manager.h"
#include "core/platform/device.h"
#include "core/platform/java_analytics.h"
#include "core/user/zorvic_english_api_manager.h"

namespace zorvic::AnalyticsHelper {
namespace {

using JavaAnalytics::Channel;

constexpr const char* kAppId = "main";

// By ExponeaProductType.
constexpr std::pair<const char*, const char*> kProducts[] = {
    {"new-posts", "new-posts"},       {"books-365", "books"},       {"dialogs-365", "dialogs"},
    {"games-365", "crossword"},       {"games-365", "duel"},        {"games-365", "fun"},
    {"games-365", "pieces"},          {"games-365", "slova"},       {"games-365", "roziredo"},
    {"mailing", "mailing"},           {"plan-365", "plan"},         {"podcasts-365", "podcast"},
    {"tasks-365", "grammar"},         {"tasks-365", "listening"},   {"tasks-365", "trainer"},
    {"tasks-365", "translate"},       {"tasks-365", "viriruvuruz"}, {"tests", "tests"},
    {"zoduv-365", "dadodaz"},         {"zoduv-365", "dictionary"},  {"zoduv-365", "dict_add_word"},
    {"zoduv-365", "dict_add_phrase"}, {"zoduv-365", "training"},
};
// Catches a row too few or too many as long as Trainings stays the last type; it cannot notice
// rows in the wrong order.
static_assert(std::size(kProducts) == static_cast<size_t>(ExponeaProductType::Trainings) + 1);

// The time given to the last onboarding event, kept for the life of the process. It has no lock,
// so these events must stay on one thread.
int64_t prevTimestamp = 0;

// Registration and login events pass the user's id as an argument of its own, and so leave it out
// of the attributes.
enum class UserId { Included, Omitted };

Attributes standardAttributes(UserId userId) {
    const auto& origin = ZorvicEnglishAPIManager::getInstance()->analyticsTexts();
    Attributes attributes = {
        {"language", origin.language},
        {"source_name_ua", origin.sourceNameUa},
        {"source_name_crm", origin.sourceNameCrm},
        {"device", origin.device},
        {"country", origin.country},
        {"client_ip", TimeManager::getInstance()->clientIp},
        {"app_id", kAppId},
        {"store", ZorvicStringUtils::getStoreParam()},
        {"app_version", DeviceInfo::getApplicationVersion()},
        {"platform", "android"},
        {"os", "android"},
    };
    // A guest's event ends here, as the attributes below need an account.
    if (!isSignedIn()) return attributes;

    const auto& user = currentUser();
    const std::string id = std::to_string(currentUserId());
    if (userId == UserId::Included) attributes.emplace_back("user_id", id);
    // The same id with a prefix: user 42 is sent as "qv42". It is added even where user_id is
    // omitted.
    attributes.emplace_back("dg_user_id", "qv" + id);
    if (!user.email.empty()) attributes.emplace_back("userEmail", user.email);
    if (!user.phone.empty()) attributes.emplace_back("userPhone", user.phone);
    return attributes;
}

Attributes joined(Attributes first, const Attributes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void sendProductEvent(const std::string& name, const ProductInfo& product, const Attributes& more = {}) {
    // A type outside the table has an empty product id, and its event is dropped here.
    if (product.productId.empty()) return;
    sendExponeaEvent(name, joined({{"product_id", product.productId}, {"exercise", product.exercise}}, more));
}

// The services order a funnel's steps by their times, so no two may share a second.
void sendOnboardingEvent(const std::string& name, Attributes attributes, const std::string& phrase) {
    // Takes the clock unless that would repeat or go back: two events at 100 get 100 and 101, and
    // a third at 101 gets 102. A clock that is set back cannot break the order either.
    prevTimestamp = std::max(Clock::now(), prevTimestamp + 1);
    attributes.emplace_back("timestamp", std::to_string(prevTimestamp));
    if (!phrase.empty()) attributes.emplace_back("phrase", phrase);
    sendExponeaEvent(name, attributes);
    sendAmplitudeEvent(name, attributes);
}

}  // namespace

ProductInfo getProductInfo(ExponeaProductType type) {
    const auto index = static_cast<size_t>(type);
    // A negative value turns into a very large index in the cast, so this one comparison covers
    // both ends.
    if (index >= std::size(kProducts)) return {};
    return {kProducts[index].first, kProducts[index].second};
}

void setCurrentUserID() {
    JavaAnalytics::setCurrentUserID(IDHelper::getUserID());
}

void initAnalyticsSDKs() {
    sendSessionStartEvent();
}

void sendSessionStartEvent() {
    sendExponeaEvent("session_start");
}

void identifyExponeaCustomer(const std::string& customerId) {
    const auto& user = currentUser();
    // Apart from the customer id, the details come from the current user, so that user's data must
    // be in place before the call.
    JavaAnalytics::identifyExponeaCustomer(customerId, kAppId, user.email, user.name, user.phone);
    IDHelper::sendIds();
}

void trackRegistrationEvent(const std::string& userId) {
    JavaAnalytics::send(Channel::Registration, userId, standardAttributes(UserId::Omitted));
}

void trackLoginEvent(const std::string& userId) {
    JavaAnalytics::send(Channel::Login, userId, standardAttributes(UserId::Omitted));
}

void sendEvent(const std::string& name) {
    if (!name.empty()) JavaAnalytics::send(Channel::Generic, name, {});
}

void sendExponeaEvent(const std::string& name, const Attributes& attributes) {
    // The review check covers both channels below, but not sendEvent or sendAmplitudeEvent. An
    // onboarding event therefore still reaches Amplitude in a review version.
    if (name.empty() || TimeManager::getInstance()->isReviewVersion) return;
    const Attributes all = joined(standardAttributes(UserId::Included), attributes);
    JavaAnalytics::send(Channel::Exponea, name, all);
    JavaAnalytics::send(Channel::Generic, name, all);
}

void sendAmplitudeEvent(const std::string& name, const Attributes& attributes) {
    if (name.empty()) return;
    JavaAnalytics::send(Channel::Amplitude, name, joined(standardAttributes(UserId::Included), attributes));
}

void sendExponeaEventPageVisit(ExponeaProductType type) {
    const ProductInfo product = getProductInfo(type);
    // The exercise goes out twice, as "exercise" and as "screen".
    sendProductEvent("page_visit", product, {{"screen", product.exercise}});
}

void sendExponeaExperimentNamedPlanTodayAndTomorrowTaskFinished(ExponeaProductType type) {
    sendProductEvent("user_action", getProductInfo(type), {{"action", "exercise finish"}, {"source", "frontend"}});
}

void sendExponeaEventActivation(ExponeaProductType type) {
    const ProductInfo product = getProductInfo(type);
    // Without this check the server would be asked about an empty product.
    if (product.productId.empty()) return;
    // The product is captured by value because the answer arrives after this function has
    // returned.
    sendToServer(product.productId, product.exercise, "1", [product] { sendProductEvent("activation", product); });
}

// The callback must be set, since calling an empty std::function throws. It runs at most once for
// a request, from either the reply or the failure handler.
void sendToServer(const std::string& productId, const std::string& exercise, const std::string& isActivate,
                  const std::function<void()>& callback) {
    ApiRequest request(ZORVIC_ACTIVATION_PATH);
    request.param("product_id", productId);
    if (!exercise.empty()) request.param("exercise", exercise);
    // Without forAnyAccount, a change of account would turn the answer into a failure, and the
    // callback would run even after a plain no.
    request.param("is_activate", isActivate).forAnyAccount();
    const auto onReply = [callback](Json reply) {
        // A reply without a status counts as a yes.
        if (reply["status"].asBool(true)) callback();
    };
    fetchJson(request, onReply, callback);
}

void sendOnboardingPageViewEvent(const std::string& screen, const std::string& phrase) {
    sendOnboardingEvent("page_visit", {{"screen", screen}}, phrase);
}

void sendOnboardingClickEvent(const std::string& screen, const std::string& action, const std::string& phrase) {
    sendOnboardingEvent("click", {{"screen", screen}, {"action", action}}, phrase);
}

}  // namespace zorvic::AnalyticsHelper
