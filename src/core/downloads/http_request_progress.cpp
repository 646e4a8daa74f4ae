/*
 * Runs the download queue step by step on the UI thread, with the blocking transfer itself on a
 * worker. sendRequests appends entries, lists them in the user's queue file and calls wake, which
 * leads to startNext; the end of a transfer comes back to finishTransfer, which settles the entry
 * and may call startNext again. The entry in transfer stays at the front of _entries unless it is
 * cancelled: then it waits in _cancelled until its worker is done. Entries leave the queue before
 * their completed or cancelled callbacks run, because a callback may call back into the queue.
 */
#include "core/downloads/http_request_progress.h"

#include <algorithm>
#include <unordered_set>

#include "base/files.h"
#include "base/log.h"
#include "core/downloads/download_transfer.h"
#include "core/downloads/saved_downloads.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/actions/ui_thread.h"
#include "engine/storage/paths.h"

namespace zorvic {
namespace {

using RequestParams = HttpRequestProgress::RequestParams;

SavedDownloads::Download downloadOf(const RequestParams& request) {
    return {request._url, request._file};
}

auto goingTo(const std::string& file) {
    return [&file](const auto& entry) { return entry.request._file == file; };
}

auto sameAs(const std::string& url, const std::string& file) {
    return [&url, &file](const auto& entry) { return entry.request._url == url && entry.request._file == file; };
}

// By value, since a callback may replace or remove itself.
template <class... Args>
void notify(std::function<void(Args...)> callback, Args... args) {
    if (callback) callback(args...);
}

}  // namespace

HttpRequestProgress* HttpRequestProgress::getInstance() {
    static auto* instance = new HttpRequestProgress();
    return instance;
}

HttpRequestProgress::HttpRequestProgress() {
    init();
}

void HttpRequestProgress::init() {
    _writablePath = Paths::writable();
}

std::shared_ptr<SavedDownloads> HttpRequestProgress::savedOfCurrentUser() {
    if (!isSignedIn()) return nullptr;
    const std::string folder = _writablePath + "unfinishedCache/" + std::to_string(currentUserId()) + "/";
    // One object for a folder is shared by its entries: a second one would keep its own list and
    // overwrite the queue file of the first.
    std::shared_ptr<SavedDownloads>& saved = _savedByFolder[folder];
    if (!saved) saved = std::make_shared<SavedDownloads>(folder);
    return saved;
}

void HttpRequestProgress::sendRequest(const RequestParams& request) {
    sendRequests({request}, true);
}

void HttpRequestProgress::sendRequests(const std::vector<RequestParams>& requests, bool resume) {
    const std::shared_ptr<SavedDownloads> saved = savedOfCurrentUser();
    if (!saved || std::ranges::any_of(requests, &std::string::empty, &RequestParams::_url)) return;

    // The set holds views of the strings in _entries. push_back on a deque leaves its elements
    // where they are, so the views stay valid while the loop adds more.
    std::unordered_set<std::string_view> queued;
    for (const Entry& entry : _entries) queued.insert(entry.tempPath);
    std::vector<SavedDownloads::Download> added;
    for (const RequestParams& request : requests) {
        const std::string tempPath = saved->tempPath(downloadOf(request));
        // The path holds the user's folder, so the same download queued by another user is no
        // duplicate. Skipping before the removal below also spares the bytes of a download that is
        // already queued.
        if (queued.contains(tempPath)) continue;
        if (!resume) files::remove(tempPath);
        _entries.push_back({request, tempPath, saved});
        queued.insert(_entries.back().tempPath);
        added.push_back(downloadOf(request));
    }
    saved->add(added);
    // Also when nothing was new, so that sending a queued request again revives a stopped or
    // resting queue.
    wake();
}

void HttpRequestProgress::resumeDownload() {
    const std::vector<RequestParams> requests = getAllDownloadQueue();
    if (!requests.empty()) sendRequests(requests, true);
}

void HttpRequestProgress::stopAllDownloads() {
    _stopped = true;
    // The entry stays in place until finishTransfer hears of the end; settleFirst then moves an
    // aborted one to the back.
    if (_transfer) _transfer->setAborting(true);
}

void HttpRequestProgress::stopDownload(const std::string& file) {
    cancelWhere(goingTo(file));
}

void HttpRequestProgress::stopDownload(const std::string& url, const std::string& file,
                                       const std::function<void()>& onRemoved) {
    const auto matches = sameAs(url, file);
    for (Entry& entry : _entries) {
        if (matches(entry)) entry.request._cancelled_and_removed_func = onRemoved;
    }
    cancelWhere(matches);
}

// A cancelled request leaves both queues at once, so that neither a resume nor a restart can bring it back.
void HttpRequestProgress::cancelWhere(const std::function<bool(const Entry&)>& matches) {
    // With _cancelled set, the front entry is a waiting one and is handled below. Otherwise it is
    // in transfer: its worker may still write the temporary file, so finishTransfer deletes that
    // later.
    if (_transfer && !_cancelled && matches(_entries.front())) {
        _cancelled = removeFirst();
        _transfer->setAborting(true);
    }
    std::vector<Entry> waiting;
    std::ranges::copy_if(_entries, std::back_inserter(waiting), matches);
    // Matters when the queue rests after a network error: removing the entry that it rests on lets
    // the next one start. During a transfer startNext does nothing.
    const bool firstGoes = !waiting.empty() && matches(_entries.front());
    std::erase_if(_entries, matches);
    // Two loops, so that the saved lists have lost all of them before the first callback runs.
    for (const Entry& entry : waiting) entry.saved->remove(downloadOf(entry.request));
    for (const Entry& entry : waiting) finishCancelling(entry);
    if (firstGoes) startNext();
}

void HttpRequestProgress::finishCancelling(const Entry& entry) {
    files::remove(entry.tempPath);
    logMessage("cancelled and removed");
    notify(entry.request._cancelled_and_removed_func);
}

bool HttpRequestProgress::isRequestParamsInQueue(const std::string& file) const {
    return std::ranges::any_of(_entries, goingTo(file));
}

bool HttpRequestProgress::isRequestParamsInQueue(const std::string& url, const std::string& file) const {
    return std::ranges::any_of(_entries, sameAs(url, file));
}

float HttpRequestProgress::getRequestProgress(const std::string& file) const {
    const auto entry = std::ranges::find_if(_entries, goingTo(file));
    return entry == _entries.end() ? -1 : entry->request._progress;
}

bool HttpRequestProgress::setRequestParamCallbacks(const std::string& url, const std::string& file,
                                                   std::function<void(float)> onProgress,
                                                   std::function<void()> onCompleted) {
    const auto entry = std::ranges::find_if(_entries, sameAs(url, file));
    if (entry == _entries.end()) return false;
    entry->request._progress_func = std::move(onProgress);
    entry->request._completed_func = std::move(onCompleted);
    return true;
}

std::vector<RequestParams> HttpRequestProgress::getActiveDownloadQueue() const {
    std::vector<RequestParams> requests;
    for (const Entry& entry : _entries) requests.push_back(entry.request);
    return requests;
}

std::vector<RequestParams> HttpRequestProgress::getAllDownloadQueue() {
    std::vector<RequestParams> requests;
    if (const std::shared_ptr<SavedDownloads> saved = savedOfCurrentUser()) {
        for (const auto& download : saved->all()) requests.push_back({download->url, download->file});
    }
    return requests;
}

void HttpRequestProgress::wake() {
    _stopped = false;
    _failuresInARow = 0;
    if (!_transfer) return startNext();
    // Withdraws the abort of stopAllDownloads, but keeps that of a cancelled entry, whose bytes
    // are not wanted.
    _transfer->setAborting(_cancelled.has_value());
    // In the background a transfer can end long before its result reaches this thread.
    _wokenAfterEnd = _transfer->hasEnded();
}

void HttpRequestProgress::startNext() {
    if (_transfer || _stopped || _entries.empty()) return;
    const Entry& entry = _entries.front();
    _wokenAfterEnd = false;
    _transfer = std::make_shared<DownloadTransfer>(entry.request._url, entry.tempPath, [this](float fraction) {
        postToUiThread([this, fraction] { reportProgress(fraction); });
    });
    runInBackground([transfer = _transfer] { return transfer->run(); },
                    [this](TransferEnd end) { finishTransfer(end); });
}

void HttpRequestProgress::reportProgress(float fraction) {
    // The front entry is then a different download, or there is none.
    if (_cancelled) return;
    RequestParams& request = _entries.front().request;
    request._progress = fraction;
    notify(request._progress_func, fraction);
}

void HttpRequestProgress::finishTransfer(TransferEnd end) {
    // Cleared first, so that a callback below that queues something can start it at once; the
    // startNext at the end then returns early.
    _transfer.reset();
    bool goOn = true;
    if (_cancelled) {
        // The worker has stopped writing, so the file can go. It goes before startNext, as the
        // same download may have been queued again and shares the path.
        finishCancelling(*std::exchange(_cancelled, std::nullopt));
    } else {
        goOn = settleFirst(end);
    }
    if (_entries.empty()) logMessage("end of HttpRequestProgress queue");
    if (goOn) startNext();
}

bool HttpRequestProgress::settleFirst(TransferEnd end) {
    _failuresInARow = end == TransferEnd::Failed ? _failuresInARow + 1 : 0;
    switch (end) {
        case TransferEnd::Completed:
            deliverFirst();
            return true;
        case TransferEnd::Refused:
            files::remove(removeFirst().tempPath);
            logMessage("file not exist on server");
            return true;
        case TransferEnd::NetworkError:
            // The entry stays in front and the queue rests until wake. If wake came after the
            // transfer had ended, the error is older than the wish to go on, so the same entry is
            // tried again at once.
            if (!_stopped) return _wokenAfterEnd;
            break;
        case TransferEnd::Aborted:
        case TransferEnd::Failed:
            break;
    }
    // A, B, C become B, C, A. If all three fail to write, the counts compare as 1 < 3, 2 < 3 and 3
    // < 3, so the queue stops after the third; a lone entry stops at 1 < 1.
    std::rotate(_entries.begin(), _entries.begin() + 1, _entries.end());
    // With a full disk every request fails at once: after one round the queue rests until it is woken.
    return _failuresInARow < _entries.size();
}

// The file is moved before the queue file forgets it: a kill in between costs a second download, and loses none.
void HttpRequestProgress::deliverFirst() {
    const std::string target = _writablePath + _entries.front().request._file;
    const bool moved = files::rename(_entries.front().tempPath, target);
    const Entry entry = removeFirst();
    if (moved) return notify(entry.request._completed_func);
    logMessage("rename error - %s", target.c_str());
    files::remove(entry.tempPath);
}

HttpRequestProgress::Entry HttpRequestProgress::removeFirst() {
    Entry entry = std::move(_entries.front());
    _entries.pop_front();
    entry.saved->remove(downloadOf(entry.request));
    return entry;
}

}  // namespace zorvic
