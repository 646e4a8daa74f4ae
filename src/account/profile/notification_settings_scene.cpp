/*
 * Loads the learner's mailings behind a loader and shows them as a column of check boxes. The
 * loaded list stays in the scene as its state, and a box's index is the position in that list,
 * which is how a tick finds its mailing. A change updates the list and is then sent on.
 */
#include "account/profile/notification_settings_scene.h"

#include "core/localization/tr.h"
#include "ui/navigation/sheets/setting_controls.h"
#include "ui/toolkit.h"

namespace zorvic {

std::string NotificationSettingsScene::getTopTitle() const {
    return tr("subscriptions");
}

void NotificationSettingsScene::showContent() {
    setBodyScrollColor(QVColor::getPaleGreyThree());
    startDownload();
}

void NotificationSettingsScene::startDownload() {
    showLoader();
    const auto onList = [this](const NotificationSubscriptionsAPIManager::Subscriptions& list) {
        removeLoader();
        // Has to come before the boxes are built, since createSubscriptionsUI reads the stored
        // list.
        subscriptions = list;
        createSubscriptionsUI();
    };
    NotificationSubscriptionsAPIManager::getInstance()->requestSubscriptions(guarded(this, onList),
                                                                             guarded(this, [this] { removeLoader(); }));
}

void NotificationSettingsScene::createSubscriptionsUI() {
    std::vector<SettingControls::VerticalCheckboxParams> boxes;
    for (const auto& mailing : subscriptions) boxes.push_back({mailing.title, mailing.isActive});
    // Holds boxes by reference, so it must run before this function returns; onChange captures
    // just the scene.
    const auto makeBoxes = [&](float width) {
        const auto onChange = [this](int index, bool ticked) { setSubscribed(index, ticked); };
        return SettingControls::createVerticalCheckboxes(width, boxes, onChange);
    };
    showBlock("", "", {createBaseSettingLayout("", makeBoxes)});
}

void NotificationSettingsScene::setSubscribed(int index, bool subscribed) {
    // Set first, because the stored entry itself is what gets sent.
    subscriptions[index].isActive = subscribed;
    NotificationSubscriptionsAPIManager::getInstance()->updateCustomerConsent(subscriptions[index]);
}

}  // namespace zorvic
