#pragma once

// A short lesson of the service's mailing lists.

#include <string>

#include "model/json_source.h"
#include "model/sync_info.h"

namespace zorvic::ZorvicStructs::MailingStructs {

struct MailingData {
    SyncInfo syncInfo;
    std::string vitTitle;
    std::string vitUrl;
    std::string creationDate;
    bool isShown = false;
    // The mailing list: 0 for beginners, 1 for the advanced, 2 and 3 for two further ones.
    int type = 0;
    std::string imageUrl;
    int pubDateTimestamp = 0;

    const std::string& sortTitle() const { return vitTitle; }
    int sortDate() const { return pubDateTimestamp; }
};

MailingData parseMailing(const JsonSource& json);

}  // namespace zorvic::ZorvicStructs::MailingStructs
