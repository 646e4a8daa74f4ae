#pragma once

#include <functional>
#include <vector>

#include "core/content/api_manager.h"
#include "model/content/new_content.h"

namespace zorvic {

// The client of the feed of new content. It keeps the last good list in memory only, so that a new feed screen has
// something to show at once. UI thread.
class NewContentManager : public APIManager {
public:
    using List = std::vector<ZorvicStructs::NewContentPreviewInfo>;
    using OnList = std::function<void(List)>;

    static NewContentManager* getInstance();

    // `cached` gets the last good list before this returns; later exactly one of the other two runs. No reply counts as
    // stale, so the last one to arrive stays.
    void requestList(OnList loaded, const OnList& cached, OnError failed);
    void resetManager() override { _entries.clear(); }

private:
    NewContentManager() : APIManager({.type = ManagerType::NewContent}) {}

    void onHttpRequestList(Json reply, const OnList& loaded, const OnError& failed);

    List _entries;
};

}  // namespace zorvic
