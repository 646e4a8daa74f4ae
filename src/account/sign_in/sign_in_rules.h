#pragma once

// What the sign-in screens decide, apart from how they look. Any thread.

#include <optional>
#include <string>

namespace zorvic::SignInRules {

struct CheckedForm {
    // Without the spaces around it.
    std::string email;
    // The key of the message that refuses the form; empty when it may be sent.
    std::string problem;
};

// A registration has no password.
CheckedForm checkForm(std::string email, const std::optional<std::string>& password = std::nullopt);
// The key of the message for the service's code; empty when there is none to show.
std::string registrationProblem(const std::string& code);

// The Huawei store's devices lack the Google kit, and VK is of use only to speakers of Russian.
bool offersGoogle(const std::string& store);
bool offersVk(const std::string& language);

}  // namespace zorvic::SignInRules
