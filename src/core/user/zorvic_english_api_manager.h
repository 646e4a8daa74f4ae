#pragma once

#include <atomic>
#include <string>

#include "core/api/api_request.h"

namespace zorvic {

constexpr int kGuestId = -1;

// Knows who the current user is, keeps that in step with the service and remembers it over restarts. UI thread; only
// the user id may be read on any.
class ZorvicEnglishAPIManager {
public:
    struct UserInfo {
        int id = kGuestId;
        int level = 0;
        bool isAdmin = false;
        bool isTester = false;
        bool emailConfirmed = false;
        std::string name;
        std::string email;
        std::string phone;
        int currencyCount = 0;
        int dictionarySize = 0;
        // These two sign a web page in. They are never stored or logged, so they are empty until a reply has come.
        std::string autologinKey;
        std::string autologinParams;
        bool planActive = false;
        std::string currentLanguage;
        bool showHomework = false;
        bool introLessonDone = false;
    };

    // What analytics attaches to its events. They outlast a sign-out.
    struct AnalyticsTexts {
        std::string language;
        std::string sourceNameUa;
        std::string sourceNameCrm;
        std::string country;
        std::string device;
    };

    static ZorvicEnglishAPIManager* getInstance();
    // Takes the user of the last accepted reply from the writable folder.
    void initManager();

    int userId() const { return _userId; }
    const UserInfo& userInfo() const { return _userInfo; }
    const AnalyticsTexts& analyticsTexts() const { return _analyticsTexts; }
    // In memory only.
    void setUserInfo(UserInfo info);
    // A guest's record when the text names no user. Takes the analytics texts over.
    UserInfo getParsedUserInfo(const std::string& text);
    void setUnauthorized();

    // Fails at once while offline. A reply in another interface language rebuilds the screens before `onSuccess`.
    void requestUserInfo(OnDone onSuccess, OnError onError, int userId);
    // Succeeds at once, whatever the service says.
    void logout(const OnDone& onSuccess, const OnError& onError = {});
    void resendConfirmEmail() const;
    // Unchanged unless the URL is one of the service's own.
    std::string urlWithAutologinParams(const std::string& url) const;
    std::string urlWithAutologinKey(const std::string& url) const;

private:
    ZorvicEnglishAPIManager();

    UserInfo readUserInfo(Json reply);
    void onHttpRequestUserInfoCompleted(const HttpResponse& response, const OnDone& onSuccess, const OnError& onError);
    void failUserInfo(const OnError& onError);

    UserInfo _userInfo;
    std::atomic<int> _userId = kGuestId;
    AnalyticsTexts _analyticsTexts;
};

using UserInfo = ZorvicEnglishAPIManager::UserInfo;

inline const UserInfo& currentUser() {
    return ZorvicEnglishAPIManager::getInstance()->userInfo();
}
// These two on any thread.
inline int currentUserId() {
    return ZorvicEnglishAPIManager::getInstance()->userId();
}
inline bool isSignedIn() {
    return currentUserId() != kGuestId;
}

}  // namespace zorvic
