/*
 * Adds the profile sheet and three related sheets to the caller's registry, each under its scene
 * type; registerAccount holds the same four pairs, so both lists need the same changes.
 */
#include "account/profile/module.h"

#include "account/feedback/feedback_scene.h"
#include "account/goals/profile_charts_scene.h"
#include "account/profile/notification_settings_scene.h"
#include "account/profile/zorvic_english_profile_scene.h"
#include "ui/navigation/registry.h"

namespace zorvic {

void registerProfile(Registry& registry) {
    registry.addScreen<ZorvicEnglishProfileScene>(SceneType::Profile);
    registry.addScreen<ProfileChartsScene>(SceneType::ProfileCharts);
    registry.addScreen<NotificationSettingsScene>(SceneType::NotificationSettings);
    registry.addScreen<FeedbackScene>(SceneType::Feedback);
}

}  // namespace zorvic
