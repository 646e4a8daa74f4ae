#pragma once

namespace zorvic {

class Registry;

// The screens of signing in and of the account.
void registerAccount(Registry& registry);

}  // namespace zorvic
