#pragma once

// A hidden greeting for administrators: a picture slides in with a sound. UI thread.

namespace zorvic::ToastyHelper {

void show();
// Nine times in a hundred.
void showIfLuck();

}  // namespace zorvic::ToastyHelper
