#pragma once

#include <functional>
#include <string>

#include "account/sign_in/social_helper.h"
#include "core/api/api_request.h"

namespace zorvic {

// The client of the service's sign-in calls. A sign-in that succeeds has made its user the current one and set their
// data reloading; showing the first screen is left to the caller. Exactly one of two callbacks runs. UI thread.
class ZorvicEnglishLoginManager {
public:
    using OnSignedIn = std::function<void(bool isNewAccount)>;
    // Gets the service's own code, or one of these two.
    using OnRefused = std::function<void(const std::string& code)>;
    static constexpr const char* kUnknownError = "error_unknown";
    static constexpr const char* kSocialKitError = "social_sdk_error";

    static ZorvicEnglishLoginManager* getInstance();

    void startEmailLogin(const std::string& email, const std::string& password, const OnSignedIn& onSuccess,
                         const OnRefused& onError);
    void startRegister(const std::string& email, const OnSignedIn& onSuccess, const OnRefused& onError);
    void rememberPassword(const std::string& email, const OnDone& onSuccess, const OnError& onError);

    // Replaces a social sign-in that still waits for its network; that caller never hears back.
    void startSocialLogin(SocialHelper::SocialType type, const OnSignedIn& onSuccess, const OnRefused& onError);
    // The network's two reports. The user id, the address and the phone may be empty.
    void sendSocialInfoToServer(SocialHelper::SocialType type, const std::string& token, const std::string& userId,
                                const std::string& email, const std::string& phone);
    void socialLoginError();
    void resetSocialCallbacks();

    // The type is "login_type_email", "login_type_registration" or a network's name.
    void finishLogin(Json reply, const std::string& loginType, const OnSignedIn& onSuccess, const OnRefused& onError);
    void onHttpRequestRemember(Json reply, const OnDone& onSuccess, const OnError& onError);
    void sendPhoneNumber(const std::string& phone);

private:
    void sendSignIn(ApiRequest request, const std::string& loginType, const OnSignedIn& onSuccess,
                    const OnRefused& onError);

    OnSignedIn _social_callback;
    OnRefused _social_error_callback;
};

}  // namespace zorvic
