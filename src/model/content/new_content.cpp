/*
 * Reads one feed entry: its type, its date and its own record, which is kept as text to be parsed
 * later.
 */
#include "model/content/new_content.h"

#include "model/reading.h"

namespace zorvic::ZorvicStructs {

NewContentPreviewInfo parseNewContentPreview(Json json) {
    // The order must match NewContentType from Video on: "vitamin" is third and so becomes
    // Mailing.
    static constexpr std::string_view kTypes[] = {"viriruvuruz", "grammar", "vitamin", "podcast", "writing"};
    NewContentPreviewInfo entry;
    entry.type = codeOf(kTypes, json["type"].asString(), NewContentType::Video, NewContentType::Unknown);
    json.read("pub_date", entry.pubDate);
    json.read("pub_date_timestamp", entry.pubDateTimestamp);
    if (json["data"].isObject()) entry.data = json["data"].toString();
    return entry;
}

}  // namespace zorvic::ZorvicStructs
