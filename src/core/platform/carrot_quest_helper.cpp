/*
 * Passes each request straight to the Java support chat by method name and keeps no state, so the
 * names here must match the Java ones.
 */
#include "core/platform/carrot_quest_helper.h"

#include "core/platform/java_classes.h"

namespace zorvic::CarrotQuestHelper {

void openChat() {
    Java::call(Java::kSupportChat, "openChat");
}

void setUserProperties(const std::string& email, const std::string& name, const std::string& phone) {
    Java::call(Java::kSupportChat, "setUserProperties", email, name, phone);
}

void logoutCustomer() {
    Java::call(Java::kSupportChat, "logoutCustomer");
}

}  // namespace zorvic::CarrotQuestHelper
