/*
 * Holds the current user's record and moves it between the service, memory and a file. At the
 * start the record comes from the file; later `requestUserInfo` fetches a reply, which either
 * replaces the record and the file or, if it names no user, signs the user out. `readUserInfo`
 * serves both sources and also fills the analytics texts. An accepted reply can change the
 * interface language, which resets the features and rebuilds the screens.
 */
#include "core/user/zorvic_english_api_manager.h"

#include <algorithm>

#include "base/clock.h"
#include "base/files.h"
#include "core/analytics/analytics_helper.h"
#include "core/api/account_generation.h"
#include "core/app_delegate.h"
#include "core/connection/connection_status_helper.h"
#include "core/localization/localization_api_manager.h"
#include "core/platform/carrot_quest_helper.h"
#include "core/user/reset_helper.h"
#include "engine/storage/key_values.h"
#include "engine/storage/paths.h"

namespace zorvic {
namespace {

constexpr const char* kComebackSentKey = "af_comeback_key";
constexpr int64_t kComebackAfterSeconds = 24 * 60 * 60;

std::string userInfoPath() {
    return Paths::writable() + "user_info";
}

// Works on its own copy, so the caller's reply keeps the sign-in members. After a restart the
// record therefore has none until the next reply.
void saveWithoutSecrets(JsonValue reply) {
    std::erase_if(reply.editMembers(), [](const JsonMember& member) {
        return member.name == "autologin" || member.name == "autologin_params";
    });
    files::write(userInfoPath(), reply.toString(), files::Access::OwnerOnly);
}

void reportComebackOnce(Json registered) {
    // With the clock at 1,000,000, a user registered at 913,600 or later is still too new.
    if (!registered.isInt64() || registered.asInt64() >= Clock::now() - kComebackAfterSeconds) return;
    if (KeyValues::getBool(kComebackSentKey)) return;
    AnalyticsHelper::sendEvent("af_comeback");
    // The key does not name the user, so the event goes out once for this storage, not once for
    // each account.
    KeyValues::setBool(kComebackSentKey, true);
}

// A language that this device cannot show never becomes the current one, so following it would throw the learner to
// the first screen with every reply.
void followLanguage(const std::string& code) {
    auto* localization = LocalizationAPIManager::getInstance();
    if (code == localization->currentLanguage() || !localization->isPossibleLanguage(code)) return;
    localization->setSelectedLanguage(code);
    // The language is set and the old state cleared before the screens are rebuilt, so the new
    // screens start from both.
    ResetHelper::resetManagers();
    appDelegate().rebuildScreens();
}

}  // namespace

ZorvicEnglishAPIManager* ZorvicEnglishAPIManager::getInstance() {
    // Never deleted, so request handlers can keep a bare `this`.
    static auto* instance = new ZorvicEnglishAPIManager;
    return instance;
}

ZorvicEnglishAPIManager::ZorvicEnglishAPIManager() {
    initManager();
}

void ZorvicEnglishAPIManager::initManager() {
    _analyticsTexts = {};
    // A missing file is read as empty text, which gives a guest. Parsing also refills the
    // analytics texts cleared above.
    setUserInfo(getParsedUserInfo(files::read(userInfoPath()).value_or("")));
}

void ZorvicEnglishAPIManager::setUserInfo(UserInfo info) {
    _userInfo = std::move(info);
    // An atomic copy of the id for other threads. Both are written only here, which keeps them in
    // step.
    _userId = _userInfo.id;
}

UserInfo ZorvicEnglishAPIManager::getParsedUserInfo(const std::string& text) {
    return readUserInfo(JsonValue::parseOrNull(text));
}

UserInfo ZorvicEnglishAPIManager::readUserInfo(Json reply) {
    UserInfo user;
    // An error reply yields a guest and leaves the analytics texts as they were.
    if (reply.has("error")) return user;

    reply.read("id", user.id);
    reply.read("level", user.level);
    reply.read("is_admin", user.isAdmin);
    reply.read("is_tester", user.isTester);
    reply.read("email_confirmed", user.emailConfirmed);
    reply.read("name", user.name);
    reply.read("email", user.email);
    reply.read("phone", user.phone);
    user.currencyCount = std::max(0, reply["zorvic_currency_count"].asInt());
    reply.read("user_dictionary", user.dictionarySize);
    reply["autologin"].read("key", user.autologinKey);
    reply.read("autologin_params", user.autologinParams);
    reply.read("plan_active", user.planActive);
    reply.read("current_language", user.currentLanguage);
    user.showHomework = reply["show_homework"].asInt() != 0;
    reply.read("intro_lesson_done", user.introLessonDone);

    // These go into the manager and not into `user`, which is how they survive the emptying of the
    // record at a sign-out.
    reply.read("current_language", _analyticsTexts.language);
    reply.read("source_name_ua", _analyticsTexts.sourceNameUa);
    reply.read("source_name_crm", _analyticsTexts.sourceNameCrm);
    reply.read("country", _analyticsTexts.country);
    reply.read("device", _analyticsTexts.device);
    return user;
}

void ZorvicEnglishAPIManager::setUnauthorized() {
    // Has to be checked before the record is emptied. A guest who stays a guest keeps the replies
    // still under way.
    if (userId() != kGuestId) AccountGeneration::advance();
    setUserInfo({});
    files::remove(userInfoPath());
}

void ZorvicEnglishAPIManager::requestUserInfo(OnDone onSuccess, OnError onError, int userId) {
    if (!ConnectionStatusHelper::isInternetConnected()) return failUserInfo(onError);
    // The service is sent 0 for a guest, not -1.
    fetch(ApiRequest("/api/battle/get_user_info.php").param("user_id", userId == kGuestId ? 0 : userId),
          [this, onSuccess = std::move(onSuccess), onError = std::move(onError)](const HttpResponse& response) {
              onHttpRequestUserInfoCompleted(response, onSuccess, onError);
          });
}

// A signed-in learner stays signed in; a guest's leftover file goes.
void ZorvicEnglishAPIManager::failUserInfo(const OnError& onError) {
    if (userId() == kGuestId) setUnauthorized();
    callIfSet(onError);
}

void ZorvicEnglishAPIManager::onHttpRequestUserInfoCompleted(const HttpResponse& response, const OnDone& onSuccess,
                                                             const OnError& onError) {
    // An unsuccessful response changes neither the record nor the file, even for a guest.
    if (!response.isOk()) return callIfSet(onError);
    const auto reply = JsonValue::parse(response.body);
    if (!reply) return failUserInfo(onError);

    const UserInfo user = readUserInfo(*reply);
    if (user.id == kGuestId) {
        // Read before `setUnauthorized` makes everyone a guest. Only a user who has just lost the
        // sign-in is sent to the sign-in screen.
        const bool wasSignedIn = userId() != kGuestId;
        setUnauthorized();
        callIfSet(onError);
        if (wasSignedIn) appDelegate().showSignInScreen();
        return;
    }

    // The record and the file are updated before the language is followed, since that may rebuild
    // the screens, which should find the new user. The menu and `onSuccess` come after the
    // rebuild.
    setUserInfo(user);
    saveWithoutSecrets(*reply);
    reportComebackOnce((*reply)["user_registered"]);
    followLanguage(user.currentLanguage);
    appDelegate().updateBurgerMenu();
    callIfSet(onSuccess);
}

void ZorvicEnglishAPIManager::logout(const OnDone& onSuccess, const OnError& /*onError*/) {
    // No handler is given, so the local sign-out does not depend on the reply.
    fetch(ApiRequest("/signin?action=logout&redirect_to=/mobauth").withoutSuffix().withOwnCookies());
    // Needed for a guest, for whom `setUnauthorized` does not advance the generation.
    AccountGeneration::advance();
    setUnauthorized();
    callIfSet(onSuccess);
    CarrotQuestHelper::logoutCustomer();
}

void ZorvicEnglishAPIManager::resendConfirmEmail() const {
    fetch(
        ApiRequest("").withoutSuffix().field("ajax_action", "ajax_send_email_confirm").field("email", _userInfo.email));
}

std::string ZorvicEnglishAPIManager::urlWithAutologinParams(const std::string& url) const {
    // These parameters sign their holder in, so they are added only to the service's own
    // addresses.
    if (_userInfo.autologinParams.empty() || !isOwnUrl(url)) return url;
    return appendQuery(url, _userInfo.autologinParams);
}

std::string ZorvicEnglishAPIManager::urlWithAutologinKey(const std::string& url) const {
    if (_userInfo.autologinKey.empty() || !isOwnUrl(url)) return url;
    // The key is a bare value and gets its name here, whereas `autologinParams` is appended as a
    // ready query.
    return appendQuery(url, Form().add("autologin_key", _userInfo.autologinKey).text());
}

}  // namespace zorvic
