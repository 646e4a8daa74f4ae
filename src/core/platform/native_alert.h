#pragma once

// The platform's alert dialogs. A callback outlives the screen that gave it, so it must be guarded. UI thread.

#include <functional>
#include <string>

namespace zorvic::NativeAlert {

enum class ButtonType { Cancel = -1, Other = 0, Return = 1 };
using Callback = std::function<void(int tag, ButtonType button)>;

// The cancel button refuses, or is a message's only one; the return button confirms. An empty caption: no such button.
void showWithCallback(const std::string& title, const std::string& message, const std::string& cancelTitle,
                      const std::string& returnTitle, const std::string& otherTitle, int tag, Callback callback);
void show(const std::string& title, const std::string& message, const std::string& buttonTitle);
// A question with two buttons, of which only the confirming one does anything.
void confirm(const std::string& title, const std::string& message, const std::string& cancelTitle,
             const std::string& confirmTitle, std::function<void()> onConfirmed);

// The platform's report, with its own code of the button.
void alertDidDismiss(const std::string& id, int which);

}  // namespace zorvic::NativeAlert
