#pragma once

// The tracking report, which tells the service under which ids the outside services know this installation. UI thread.

#include "core/platform/device_ids.h"

namespace zorvic::IDHelper {

void sendIds();

}  // namespace zorvic::IDHelper
