/*
 * Turns a form, a service code, a store or a language into a plain answer, with no state kept
 * between calls.
 */
#include "account/sign_in/sign_in_rules.h"

#include "base/text/checks.h"
#include "base/text/clean.h"

namespace zorvic::SignInRules {

CheckedForm checkForm(std::string email, const std::optional<std::string>& password) {
    if (email.empty()) return {email, "please_enter_email"};
    if (password && password->empty()) return {email, "login_email_enter_password"};
    email.erase(0, email.find_first_not_of(' '));
    ZorvicStringUtils::removeEndSpaces(email);
    return {email, Utils::isEmailFormat(email) ? "" : "wrong_email"};
}

std::string registrationProblem(const std::string& code) {
    if (code == "email_used") return "login_register_email_used";
    return code == "bad_captcha" ? "login_register_wrong_captcha" : "";
}

bool offersGoogle(const std::string& store) {
    return store != "huawei";
}

bool offersVk(const std::string& language) {
    return language == "ru";
}

}  // namespace zorvic::SignInRules
