#include "hosts/common/sample_sign_in.h"

#include "base/text/encryption.h"
#include "core/app_delegate.h"
#include "core/localization/tr.h"
#include "core/platform/network.h"
#include "core/user/reset_helper.h"
#include "core/user/zorvic_english_api_manager.h"

namespace zorvic {
namespace {

constexpr const char* kSamplePassword = "demo";

}  // namespace

void signInToSample(const std::string& email, std::function<void(bool)> done) {
    const auto fail = [done] { done(false); };
    const auto enter = [done] {
        ResetHelper::resetManagers();
        appDelegate().rebuildScreens();
        done(isSignedIn());
    };
    const auto signedIn = [=](Json reply) {
        const int id = std::atoi(reply["user"]["ID"].asString().c_str());
        if (id <= 0) return fail();
        CookiesHelper::flushCookies();
        ZorvicEnglishAPIManager::getInstance()->requestUserInfo(enter, fail, id);
    };
    fetchJson(ApiRequest("/api/auth.php")
                  .param("email", ZorvicStringUtils::getBase64Encrypted(email))
                  .param("password", ZorvicStringUtils::getBase64Encrypted(kSamplePassword))
                  .param("selected_language", currentLanguage())
                  .forAnyAccount(),
              signedIn, fail);
}

}  // namespace zorvic
