#pragma once

namespace zorvic::ResetHelper {

// Forgets what is in memory for the current user, and outdates the replies that are still to come. For after a
// sign-in, a sign-out or a change of language. UI thread.
void resetManagers();

}  // namespace zorvic::ResetHelper
