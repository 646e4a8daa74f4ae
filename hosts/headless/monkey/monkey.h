#pragma once

#include "hosts/headless/script/drive_options.h"

namespace zorvic {

// Lets a seeded random learner use the app under hostile conditions, and says whether the app stood it.
bool runMonkey(const DriveOptions& options);

}  // namespace zorvic
