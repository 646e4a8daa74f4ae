#pragma once

// Leaving the account. UI thread.

namespace zorvic {

// Asks the learner first, in the platform's alert.
void confirmSignOut();
// Signs out of the social networks and the service, without waiting for either, forgets the user's data and cookies,
// and rebuilds the screens for a guest: the caller's own screen is gone afterwards.
void signOutAndRestart();

}  // namespace zorvic
