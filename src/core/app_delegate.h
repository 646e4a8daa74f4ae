#pragma once

#include <string>

namespace zorvic {

class Node;

// All that the core asks of the layers above it. The application implements it; without one, as in the tests of a
// single layer, nothing happens. UI thread.
class AppDelegate {
public:
    virtual ~AppDelegate() = default;

    // The features' share of ResetHelper::resetManagers, which is the one to call.
    virtual void resetFeatures() {}
    // A sign-in has reset them: they fetch what they keep of the new user.
    virtual void reloadFeatures() {}
    // Brings the cached items' progress up to date.
    virtual void startSync() {}
    // The service is back and knows the user.
    virtual void uploadOfflineRecords() {}

    // Drops every screen and loads the first one.
    virtual void rebuildScreens() {}
    virtual void showSignInScreen() {}
    virtual void updateBurgerMenu() {}
    virtual void showMinVersionPopup(const std::string& /*version*/) {}
    virtual void showPopup(Node* /*popup*/) {}
    virtual void updateOrientation() {}
    // Opens the link that OpenAppHelper holds; false when it is not one of the app's own.
    virtual bool openStoredLink() { return false; }
};

AppDelegate& appDelegate();
// Not owned; null for none.
void setAppDelegate(AppDelegate* delegate);

}  // namespace zorvic
