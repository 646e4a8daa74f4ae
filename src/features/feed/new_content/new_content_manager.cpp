/*
 * Fetches the newest content and keeps the last good list for the next request. Entries of an
 * unknown type or without data are dropped before the list is stored or passed on.
 */
#include "features/feed/new_content/new_content_manager.h"

namespace zorvic {
namespace {

constexpr int kEntryCount = 20;

bool isUnusable(const ZorvicStructs::NewContentPreviewInfo& entry) {
    return entry.type == ZorvicStructs::NewContentType::Unknown || entry.data.empty();
}

}  // namespace

NewContentManager* NewContentManager::getInstance() {
    static NewContentManager instance;
    return &instance;
}

void NewContentManager::requestList(OnList loaded, const OnList& cached, OnError failed) {
    callIfSet(cached, _entries);
    // The error callback is copied into the reply handler, because it is needed both there and for
    // a failed request.
    fetchJson(
        ApiRequest("/api/posts/new_posts.php").param("count", kEntryCount),
        [this, loaded = std::move(loaded), failed](Json reply) { onHttpRequestList(reply, loaded, failed); }, failed);
}

void NewContentManager::onHttpRequestList(Json reply, const OnList& loaded, const OnError& failed) {
    // A reply of the wrong shape counts as a failure and leaves the kept list as it was.
    if (!reply.isArray()) return callIfSet(failed);
    _entries = reply.map(ZorvicStructs::parseNewContentPreview);
    std::erase_if(_entries, isUnusable);
    callIfSet(loaded, _entries);
}

}  // namespace zorvic
