/*
 * Signs the user in by email, by registration or through a social network, and recovers passwords.
 * The three ways build their own requests and meet in sendSignIn; finishLogin then reads the
 * reply, has the user's record loaded, and only after that resets and reloads the managers,
 * reports to analytics and calls the caller back. A social sign-in has a step before this:
 * startSocialLogin stores the callbacks in the two members, and the network's report takes them
 * out again, so one such sign-in can wait at a time.
 */
#include "account/sign_in/zorvic_english_login_manager.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <utility>

#include "account/goals/goal_manager.h"
#include "account/plan/new_plan_2021_03_manager.h"
#include "account/plan/personal_plan_api_manager.h"
#include "account/sign_in/ad_tracking_manager.h"
#include "base/clock.h"
#include "base/hash.h"
#include "base/text/encryption.h"
#include "build_settings.h"
#include "core/analytics/analytics_helper.h"
#include "core/app_delegate.h"
#include "core/localization/localization_api_manager.h"
#include "core/localization/tr.h"
#include "core/platform/device.h"
#include "core/platform/network.h"
#include "core/platform/phone_number_helper.h"
#include "core/user/reset_helper.h"
#include "core/user/zorvic_english_api_manager.h"

namespace zorvic {
namespace {

using SocialHelper::SocialType;
using ZorvicStringUtils::getBase64Encrypted;

constexpr const char* kSignInPath = "/api/auth.php";
constexpr const char* kEmailLogin = "login_type_email";
constexpr const char* kRegistration = "login_type_registration";
// In the order of SocialType.
constexpr const char* kNetworkNames[] = {"fb", "vk", "google", "apple"};

// The service writes its times in UTC+3.
constexpr int64_t kServiceUtcOffset = 3 * 60 * 60;
constexpr int64_t kNewAccountSeconds = 5 * 60;

// The service's time is read as if it were UTC and then moved back three hours. An account
// registered at 15:00:00 by the service's clock dates from 12:00:00 UTC and counts as new through
// 12:04:59. A date that does not parse counts as an old account.
bool isJustRegistered(Json user) {
    std::tm registered{};
    if (!strptime(user["user_registered"].asString().c_str(), "%Y-%m-%d %H:%M:%S", &registered)) return false;
    return Clock::now() < timegm(&registered) - kServiceUtcOffset + kNewAccountSeconds;
}

// The whole text must be a number: "42" gives 42, "42x" the guest id. Empty or overflowing text
// gives the guest id too, as from_chars then leaves id as it was.
int readUserId(Json user) {
    const std::string text = user["ID"].asString();
    const char* end = text.data() + text.size();
    int id = kGuestId;
    return std::from_chars(text.data(), end, id).ptr == end ? id : kGuestId;
}

void describeDevice(ApiRequest& request) {
    request.param("os_version", DeviceInfo::getOSVersion());
    // switchToNewUser clears the tid after a sign-in, so later requests go without it until one is
    // set again.
    if (const std::string tid = AdTrackingManager::getTID(); !tid.empty()) request.encodedParam("tid", tid);
}

// The reset comes first, so that the requests below fill managers already rid of the former user's
// data.
void switchToNewUser() {
    ResetHelper::resetManagers();
    CookiesHelper::flushCookies();
    PersonalPlanAPIManager::getInstance()->silentUpdatePlan();
    LocalizationAPIManager::getInstance()->requestLanguagesList();
    GoalManager::getInstance()->requestDataFromServer();
    AdTrackingManager::setTID("");
    appDelegate().reloadFeatures();
}

// Needs the new user to be current already, since the id is read from currentUserId.
void reportSignIn(const std::string& loginType, bool isNewAccount) {
    const std::string userId = std::to_string(currentUserId());
    AnalyticsHelper::identifyExponeaCustomer(userId);
    AnalyticsHelper::setCurrentUserID();
    if (isNewAccount) {
        AnalyticsHelper::sendEvent("analytics_registration");
        AnalyticsHelper::trackRegistrationEvent(userId);
        NewPlan2021_03Manager::getInstance()->requestTestGroup();
    } else {
        AnalyticsHelper::trackLoginEvent(userId);
    }
    // Compares by text. A new account made through "fb" sends both the registration event and this
    // one; kRegistration matches neither of these two tests.
    if (std::ranges::count(kNetworkNames, loginType) > 0) AnalyticsHelper::sendEvent("analytics_login_social");
    if (loginType == kEmailLogin) AnalyticsHelper::sendEvent("analytics_login");
}

}  // namespace

ZorvicEnglishLoginManager* ZorvicEnglishLoginManager::getInstance() {
    static ZorvicEnglishLoginManager manager;
    return &manager;
}

void ZorvicEnglishLoginManager::startEmailLogin(const std::string& email, const std::string& password,
                                                const OnSignedIn& onSuccess, const OnRefused& onError) {
    ApiRequest request(kSignInPath);
    describeDevice(request.param("email", getBase64Encrypted(email)).param("password", getBase64Encrypted(password)));
    sendSignIn(std::move(request), kEmailLogin, onSuccess, onError);
}

void ZorvicEnglishLoginManager::startRegister(const std::string& email, const OnSignedIn& onSuccess,
                                              const OnRefused& onError) {
    ApiRequest request(kSignInPath);
    describeDevice(request.param("email", getBase64Encrypted(email)).param("captcha", ZORVIC_REGISTRATION_WORD));
    sendSignIn(std::move(request), kRegistration, onSuccess, onError);
}

void ZorvicEnglishLoginManager::rememberPassword(const std::string& email, const OnDone& onSuccess,
                                                 const OnError& onError) {
    fetchJson(
        ApiRequest("/api/apps/pass_recovery.php")
            .param("login", getBase64Encrypted(email))
            .param("os_version", DeviceInfo::getOSVersion())
            .forAnyAccount(),
        [=, this](Json reply) { onHttpRequestRemember(reply, onSuccess, onError); }, onError);
}

void ZorvicEnglishLoginManager::onHttpRequestRemember(Json reply, const OnDone& onSuccess, const OnError& onError) {
    // An object without "error" counts as success; other JSON, such as an array, is a failure.
    callIfSet(reply.isObject() && !reply.has("error") ? onSuccess : onError);
}

void ZorvicEnglishLoginManager::startSocialLogin(SocialType type, const OnSignedIn& onSuccess,
                                                 const OnRefused& onError) {
    // Stored before the kit is called, because startLogin may report an error at once through
    // socialLoginError.
    _social_callback = onSuccess;
    _social_error_callback = onError;
    SocialHelper::startLogin(type);
}

void ZorvicEnglishLoginManager::sendSocialInfoToServer(SocialType type, const std::string& token,
                                                       const std::string& userId, const std::string& email,
                                                       const std::string& phone) {
    const char* network = kNetworkNames[static_cast<size_t>(type)];
    ApiRequest request(kSignInPath);
    // Google's kit supplies a code, so it goes under that name; the others send an access token.
    request.param("network", network).param(type == SocialType::Google ? "code" : "access_token", token);
    if (!userId.empty()) request.param("soc_user_id", userId);
    if (!email.empty()) request.param("email", getBase64Encrypted(email));
    describeDevice(request);
    // Of the three, only the token is signed in its wire form.
    request.param("sig", md5Hex(percentEncode(token) + userId + email + ZORVIC_SOCIAL_SALT));

    // Copies the success callback, so the reset below cannot empty it before the reply. The phone
    // goes out only after the user is loaded, by which time the new user is the current one.
    const auto signedIn = [this, phone, onSuccess = _social_callback](bool isNewAccount) {
        sendPhoneNumber(phone);
        callIfSet(onSuccess, isNewAccount);
    };
    sendSignIn(std::move(request), network, signedIn, _social_error_callback);
    resetSocialCallbacks();
}

void ZorvicEnglishLoginManager::socialLoginError() {
    // Reset first: the callback may start another sign-in.
    const OnRefused onError = _social_error_callback;
    resetSocialCallbacks();
    callIfSet(onError, kSocialKitError);
}

void ZorvicEnglishLoginManager::resetSocialCallbacks() {
    _social_callback = {};
    _social_error_callback = {};
}

void ZorvicEnglishLoginManager::sendSignIn(ApiRequest request, const std::string& loginType,
                                           const OnSignedIn& onSuccess, const OnRefused& onError) {
    fetchJson(
        request.param("selected_language", currentLanguage()).forAnyAccount(),
        [=, this](Json reply) { finishLogin(reply, loginType, onSuccess, onError); },
        [onError] { callIfSet(onError, kUnknownError); });
}

void ZorvicEnglishLoginManager::finishLogin(Json reply, const std::string& loginType, const OnSignedIn& onSuccess,
                                            const OnRefused& onError) {
    if (!reply.isObject()) return callIfSet(onError, kUnknownError);
    // A refusal carries a string here, which reaches the caller as it stands;
    // SignInRules::registrationProblem can turn one such as "email_used" into a message key.
    if (const Json code = reply["error_code"]; code.isString()) return callIfSet(onError, code.asString());

    // The account's age is worked out now, not when the record arrives, so a slow second request
    // cannot make a new account look old.
    const auto loaded = [loginType, onSuccess, isNewAccount = isJustRegistered(reply["user"])] {
        switchToNewUser();
        reportSignIn(loginType, isNewAccount);
        callIfSet(onSuccess, isNewAccount);
    };
    // The id comes from the reply, as the current user is still the former one here.
    ZorvicEnglishAPIManager::getInstance()->requestUserInfo(
        loaded, [onError] { callIfSet(onError, kUnknownError); }, readUserId(reply["user"]));
}

void ZorvicEnglishLoginManager::sendPhoneNumber(const std::string& phone) {
    if (phone.empty()) return;
    const auto [countryCode, nationalNumber] = PhoneNumberHelper::getCountryCodeWithNationalNumber(phone);
    // Both parts are needed, as they are joined without a separator: "44" and "123" are sent as
    // "44123".
    if (countryCode.empty() || nationalNumber.empty()) return;
    fetch(ApiRequest("/api2/user/setUserAttr").field("phone", countryCode + nationalNumber));
}

}  // namespace zorvic
