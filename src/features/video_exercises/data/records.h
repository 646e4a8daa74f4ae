#pragma once

// Short names for the records of video exercises.

#include "model/content/video_exercise.h"

namespace zorvic {

using ZorvicStructs::ViriruvuruzStructs::ViriruvuruzInfo;
using ZorvicStructs::ViriruvuruzStructs::ViriruvuruzPreviewInfo;
using VideoPhrase = ZorvicStructs::ViriruvuruzStructs::Phrase;

// In the interface language; empty for a category that the app does not know. UI thread.
std::string categoryTitle(const ViriruvuruzPreviewInfo& preview);

}  // namespace zorvic
