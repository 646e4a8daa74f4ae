#pragma once

// An entry of the feed of new content.

#include <string>

#include "base/json.h"

namespace zorvic::ZorvicStructs {

enum class NewContentType { Unknown, Video, Grammar, Mailing, Podcast, Translation };

struct NewContentPreviewInfo {
    NewContentType type = NewContentType::Unknown;
    std::string pubDate;
    // The entry's own record as JSON text, for the preview reader of its type.
    std::string data;
    int pubDateTimestamp = 0;
};

NewContentPreviewInfo parseNewContentPreview(Json json);

}  // namespace zorvic::ZorvicStructs
