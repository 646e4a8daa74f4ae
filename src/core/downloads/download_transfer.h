#pragma once

// One attempt to fetch a URL into a temporary file, after the bytes that the file holds. `run` blocks a worker, while
// the UI thread may call the rest.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace zorvic {

enum class TransferEnd {
    Completed,
    // An error status, or a URL that can never work.
    Refused,
    // On request.
    Aborted,
    // The temporary file could not be written.
    Failed,
    NetworkError,
};

class DownloadTransfer {
public:
    // `onProgress` gets the share of the whole file that is there, on the worker.
    DownloadTransfer(std::string url, std::string tempPath, std::function<void(float)> onProgress);

    TransferEnd run();

    // Heeded at the next progress report, unless it is withdrawn before.
    void setAborting(bool aborting) { _aborting = aborting; }
    bool hasEnded() const { return _ended; }

private:
    struct Attempt {
        TransferEnd end;
        bool rangeRefused = false;
    };

    Attempt attempt();
    bool onBytes(int64_t expected, int64_t received);

    const std::string _url;
    const std::string _tempPath;
    const std::function<void(float)> _onProgress;
    int64_t _offset = 0;
    int64_t _reported = -1;
    std::atomic<bool> _aborting = false;
    std::atomic<bool> _ended = false;
};

}  // namespace zorvic
