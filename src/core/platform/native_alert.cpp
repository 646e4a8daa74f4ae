/*
 * Shows platform dialogs through Java and brings the user's choice back to C++. `showWithCallback`
 * starts each dialog and keeps its callback in a map under the id that Java returned;
 * `alertDidDismiss` later uses that id to take the callback out and run it. The map has no lock,
 * so showing and dismissal must stay on one thread.
 */
#include "core/platform/native_alert.h"

#include <map>

#include "core/platform/java_classes.h"

namespace zorvic::NativeAlert {
namespace {

constexpr int kPositiveButton = -1;
constexpr int kNegativeButton = -2;

struct PendingAlert {
    int tag;
    Callback callback;
};

std::map<std::string, PendingAlert> pendingAlerts;

// A code other than -1 or -2 counts as `Other`, so -3 does too.
ButtonType buttonOf(int which) {
    if (which == kPositiveButton) return ButtonType::Return;
    return which == kNegativeButton ? ButtonType::Cancel : ButtonType::Other;
}

}  // namespace

void showWithCallback(const std::string& title, const std::string& message, const std::string& cancelTitle,
                      const std::string& returnTitle, const std::string& otherTitle, int tag, Callback callback) {
    const std::optional<Java::Value> id = Java::invoke(
        {Java::kNativeAlert, "showNativeAlert", {title, message, cancelTitle, returnTitle, otherTitle}, std::string()});
    // An alert without a callback leaves no entry, so its dismissal finds nothing and is ignored.
    if (id && callback) pendingAlerts[std::get<std::string>(*id)] = {tag, std::move(callback)};
}

void show(const std::string& title, const std::string& message, const std::string& buttonTitle) {
    showWithCallback(title, message, buttonTitle, {}, {}, 0, {});
}

void confirm(const std::string& title, const std::string& message, const std::string& cancelTitle,
             const std::string& confirmTitle, std::function<void()> onConfirmed) {
    showWithCallback(title, message, cancelTitle, confirmTitle, {}, 0,
                     [onConfirmed = std::move(onConfirmed)](int /*tag*/, ButtonType button) {
                         if (button == ButtonType::Return) onConfirmed();
                     });
}

void alertDidDismiss(const std::string& id, int which) {
    // Taken out first: the callback may show another alert, to which the platform may give the same id.
    const auto alert = pendingAlerts.extract(id);
    // The extracted node owns the entry, so the callback stays alive while it runs.
    if (alert) alert.mapped().callback(alert.mapped().tag, buttonOf(which));
}

}  // namespace zorvic::NativeAlert
