#pragma once

#include "core/app_delegate.h"

namespace zorvic {

// Answers the core's calls with the features and the navigation of the whole app. MainApplication owns it. UI thread.
class MainDelegate : public AppDelegate {
public:
    void resetFeatures() override;
    void reloadFeatures() override;
    void startSync() override;
    void uploadOfflineRecords() override;

    void rebuildScreens() override;
    void showSignInScreen() override;
    void updateBurgerMenu() override;
    void showMinVersionPopup(const std::string& version) override;
    void showPopup(Node* popup) override;
    void updateOrientation() override;
    bool openStoredLink() override;
};

}  // namespace zorvic
