// The sample accounts, for features that give them a history.
#pragma once

#include "service/frame/call.h"

namespace zorvic::service {

/// demo@example.com: some weeks of history, a dictionary, exercises half done.
constexpr UserId kDemoUser = 101;
/// new@example.com: confirmed, and has done nothing.
constexpr UserId kNewUser = 102;
constexpr UserId kUnconfirmedUser = 103;
constexpr UserId kAdminUser = 104;

}  // namespace zorvic::service
