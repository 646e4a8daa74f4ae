#pragma once

#include "hosts/headless/script/drive_options.h"

namespace zorvic {

// Saves a picture of everything that `open` can show, each in a fresh app, and a contact sheet of them all. Says
// whether all of them opened.
bool makeGallery(const DriveOptions& options);

}  // namespace zorvic
