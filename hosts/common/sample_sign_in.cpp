/*
 * Signs in by email through the app's login manager with the sample password, and turns its two
 * callbacks into one yes or no.
 */
#include "hosts/common/sample_sign_in.h"

#include "account/sign_in/zorvic_english_login_manager.h"
#include "core/app_delegate.h"

namespace zorvic {
namespace {

constexpr const char* kSamplePassword = "demo";

}  // namespace

void signInToSample(const std::string& email, std::function<void(bool)> done) {
    const auto enter = [done](bool /*isNewAccount*/) {
        // Asked for before the caller is told of the success. A failure leaves the screens as they
        // are.
        appDelegate().rebuildScreens();
        done(true);
    };
    ZorvicEnglishLoginManager::getInstance()->startEmailLogin(email, kSamplePassword, enter,
                                                              [done](const std::string&) { done(false); });
}

}  // namespace zorvic
