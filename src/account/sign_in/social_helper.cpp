/*
 * Carries a social sign-in to a network's Java kit and its outcome back to
 * ZorvicEnglishLoginManager. startLogin calls the kit, which answers later through the natives
 * that addNatives enters; these hand the result to the UI thread.
 */
#include "account/sign_in/social_helper.h"

#include "account/sign_in/zorvic_english_login_manager.h"
#include "core/platform/java_classes.h"
#include "engine/actions/ui_thread.h"

namespace zorvic::SocialHelper {
namespace {

// In the order of SocialType. Each is a singleton.
constexpr const char* kKits[] = {Java::kFacebook, Java::kVk, Java::kGoogle};

// The lambda copies the strings, since it may run after the caller's own are gone.
void reportSuccess(SocialType type, const std::string& token, const std::string& userId, const std::string& email,
                   const std::string& phone) {
    runOnUiThread(
        [=] { ZorvicEnglishLoginManager::getInstance()->sendSocialInfoToServer(type, token, userId, email, phone); });
}

void facebookSucceeded(const std::string& token, const std::string& userId, const std::string& email) {
    reportSuccess(SocialType::Facebook, token, userId, email, "");
}

void vkSucceeded(const std::string& token, const std::string& userId, const std::string& email,
                 const std::string& phone) {
    reportSuccess(SocialType::VK, token, userId, email, phone);
}

// The code travels in the token's place; the manager sends it under its own name.
void googleSucceeded(const std::string& code, const std::string& email) {
    reportSuccess(SocialType::Google, code, "", email, "");
}

void failed() {
    runOnUiThread([] { ZorvicEnglishLoginManager::getInstance()->socialLoginError(); });
}

bool callKit(const char* kit, const char* method) {
    return Java::invoke({kit, method, {}, {}, true}).has_value();
}

}  // namespace

void startLogin(SocialType type) {
    // Apple is 3 and there are three kits, so it fails the range test and ends as an error at
    // once, as does a call that gives no value.
    const auto kit = static_cast<size_t>(type);
    if (kit < std::size(kKits) && callKit(kKits[kit], "startLogin")) return;
    ZorvicEnglishLoginManager::getInstance()->socialLoginError();
}

void logout() {
    for (const char* kit : kKits) callKit(kit, "logout");
}

void addNatives() {
    Java::addNative(Java::kFacebook, "loginSuccess", facebookSucceeded);
    Java::addNative(Java::kVk, "loginSuccess", vkSucceeded);
    Java::addNative(Java::kGoogle, "loginSuccess", googleSucceeded);
    for (const char* kit : kKits) Java::addNative(kit, "loginError", failed);
}

}  // namespace zorvic::SocialHelper
