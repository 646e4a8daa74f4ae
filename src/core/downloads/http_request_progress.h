#pragma once

// The queue of downloads for offline use. Files are fetched one at a time into a temporary file, which is moved to the
// target when it is whole; an interrupted transfer goes on from the bytes that it has. The queue survives restarts,
// without its callbacks. A guest can queue nothing. UI thread, callbacks included.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvic {

class SavedDownloads;
class DownloadTransfer;
enum class TransferEnd;

class HttpRequestProgress {
public:
    // There is no callback for failure: a request that the service refuses just leaves the queue.
    struct RequestParams {
        std::string _url;
        // The target, relative to the writable folder.
        std::string _file;
        std::function<void(float)> _progress_func = {};
        std::function<void()> _completed_func = {};
        std::function<void()> _cancelled_and_removed_func = {};
        // 0 to 1.
        float _progress = 0;
    };

    static HttpRequestProgress* getInstance();
    // Takes the writable folder anew.
    void init();

    // A request with the URL and target of a queued one is not queued again, and does not replace its callbacks.
    void sendRequest(const RequestParams& request);
    // Queues nothing when one of them has no URL. Without `resume`, new requests start from their first byte.
    void sendRequests(const std::vector<RequestParams>& requests, bool resume);
    // Queues again what the user's queue file holds.
    void resumeDownload();
    // The running request goes to the end, and nothing starts until something is queued or resumed. This is also all
    // that a change of account needs: each request stays with the queue file of the user who made it.
    void stopAllDownloads();

    void stopDownload(const std::string& file);
    void stopDownload(const std::string& url, const std::string& file, const std::function<void()>& onRemoved);

    bool isRequestParamsInQueue(const std::string& file) const;
    bool isRequestParamsInQueue(const std::string& url, const std::string& file) const;
    // -1 when no download goes there.
    float getRequestProgress(const std::string& file) const;
    bool setRequestParamCallbacks(const std::string& url, const std::string& file,
                                  std::function<void(float)> onProgress, std::function<void()> onCompleted);
    std::vector<RequestParams> getActiveDownloadQueue() const;
    // What the user's queue file holds.
    std::vector<RequestParams> getAllDownloadQueue();
    bool isRunning() const { return _transfer != nullptr; }

private:
    struct Entry {
        RequestParams request;
        std::string tempPath;
        std::shared_ptr<SavedDownloads> saved;
    };

    HttpRequestProgress();

    std::shared_ptr<SavedDownloads> savedOfCurrentUser();
    void cancelWhere(const std::function<bool(const Entry&)>& matches);
    static void finishCancelling(const Entry& entry);
    void wake();
    void startNext();
    void reportProgress(float fraction);
    void finishTransfer(TransferEnd end);
    // Whether the queue should go on.
    bool settleFirst(TransferEnd end);
    void deliverFirst();
    Entry removeFirst();

    std::string _writablePath;
    std::map<std::string, std::shared_ptr<SavedDownloads>> _savedByFolder;
    // While a transfer runs, it is that of `_cancelled` if there is one, else that of the first entry.
    std::deque<Entry> _entries;
    std::optional<Entry> _cancelled;
    std::shared_ptr<DownloadTransfer> _transfer;
    bool _stopped = false;
    bool _wokenAfterEnd = false;
    size_t _failuresInARow = 0;
};

}  // namespace zorvic
