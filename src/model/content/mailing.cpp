/*
 * Reads one mailing lesson from its JSON record into a flat MailingData.
 */
#include "model/content/mailing.h"

#include "model/reading.h"

namespace zorvic::ZorvicStructs::MailingStructs {

MailingData parseMailing(const JsonSource& json) {
    static constexpr std::string_view kLists[] = {"1", "2", "3", "4"};
    MailingData lesson;
    lesson.syncInfo = parseSyncInfo(json);
    json.read("vit_title", lesson.vitTitle);
    json.read("vit_url", lesson.vitUrl);
    json.read("creation_date", lesson.creationDate);
    json.read("is_shown", lesson.isShown);
    json.read("image_url", lesson.imageUrl);
    json.read("pub_date_timestamp", lesson.pubDateTimestamp);
    // The code is the place in kLists, counted from 0, so "1" gives 0 and "3" gives 2. An unlisted
    // type keeps the default 0.
    lesson.type = codeOf(kLists, json["type"].asString(), 0, lesson.type);
    return lesson;
}

}  // namespace zorvic::ZorvicStructs::MailingStructs
