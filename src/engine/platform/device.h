#pragma once

// Facts and favours of the device, through the static methods of the Java class "EngineHelper" of the same names. The
// keyboard uses that class too: showKeyboard(III)V (input mode, input flag, return type) and hideKeyboard()V.

#include <string>

namespace zorvic::Device {

// Two letters, such as "ru".
std::string getLanguageCode();
std::string getModel();
bool openURL(const std::string& url);
// A text with one button.
void showMessageBox(const std::string& text, const std::string& title);

}  // namespace zorvic::Device
