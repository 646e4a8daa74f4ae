#pragma once

#include "account/profile/notification_subscriptions_api_manager.h"
#include "ui/navigation/sheets/settings_base_bottom_scene.h"

namespace zorvic {

// The sheet with a check box for each mailing; every change goes to the service at once. UI thread.
class NotificationSettingsScene : public SettingsBaseBottomScene {
private:
    void showContent() override;
    std::string getTopTitle() const override;

    void startDownload();
    void createSubscriptionsUI();
    void setSubscribed(int index, bool subscribed);

    NotificationSubscriptionsAPIManager::Subscriptions subscriptions;
};

}  // namespace zorvic
