#pragma once

// The tracking report, which tells the service under which ids the outside services know this installation. UI thread.

#include "core/platform/device_ids.h"

namespace zorvic::IDHelper {

// The current user as the outside services know them: the id in decimal, empty for a guest.
std::string getUserID();

// One member of a JSON object, escaped; nothing for an empty value.
std::string createKeyValueString(const std::string& key, const std::string& value);

// The support chat's id, for this report and later ones. Java has no other way into the stored settings.
void setChatId(const std::string& id);

void sendIds();

}  // namespace zorvic::IDHelper
