/*
 * Downloads one URL into a temporary file with libcurl, continuing after whatever bytes the file
 * already holds. run blocks until the transfer ends and makes at most two attempts, the second
 * from an empty start when the server refuses the range. During an attempt libcurl keeps calling
 * onBytes, which reports progress and can stop the transfer. The libcurl result is finally reduced
 * to a TransferEnd.
 */
#include "core/downloads/download_transfer.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "base/url.h"
#include "engine/net/http_client.h"

namespace zorvic {
namespace {

constexpr long kRangeNotSatisfiable = 416;
constexpr long kMostRedirects = 30;

TransferEnd endOf(CURLcode result) {
    switch (result) {
        case CURLE_OK:
            return TransferEnd::Completed;
        case CURLE_HTTP_RETURNED_ERROR:
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_TOO_MANY_REDIRECTS:
            return TransferEnd::Refused;
        case CURLE_WRITE_ERROR:
            return TransferEnd::Failed;
        // Timeouts and broken connections land here, and so does an abort that onBytes caused
        // because the device went offline.
        default:
            return TransferEnd::NetworkError;
    }
}

// libcurl takes status 416 for "nothing left to fetch" and reports success, whatever the file really holds.
bool isRangeRefused(CURL* curl, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status == kRangeNotSatisfiable || result == CURLE_RANGE_ERROR || result == CURLE_BAD_DOWNLOAD_RESUME;
}

}  // namespace

DownloadTransfer::DownloadTransfer(std::string url, std::string tempPath, std::function<void(float)> onProgress)
    : _url(std::move(url)), _tempPath(std::move(tempPath)), _onProgress(std::move(onProgress)) {}

TransferEnd DownloadTransfer::run() {
    Attempt last = attempt();
    // Removing the file makes the next offset 0, and a range can count as refused only above 0, so
    // one retry is enough.
    if (last.rangeRefused) last = files::remove(_tempPath) ? attempt() : Attempt{TransferEnd::Failed};
    _ended = true;
    return last.end;
}

DownloadTransfer::Attempt DownloadTransfer::attempt() {
    _offset = files::size(_tempPath).value_or(0);
    // No real count is -1, so even a first count of 0 gets reported.
    _reported = -1;
    logMessage("start number - %lld - %s", static_cast<long long>(_offset), urlForLog(_url).c_str());
    if (HttpClient::isOffline()) return {TransferEnd::NetworkError};

    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) {
        logMessage("Error - cannot initialize curl");
        return {TransferEnd::Failed};
    }
    // Append mode keeps the existing bytes and puts new ones right behind them, which matches the
    // resume offset.
    FILE* file = std::fopen(_tempPath.c_str(), "abe");
    if (!file) {
        logMessage("Error - cannot open file \"%s\"", _tempPath.c_str());
        return {TransferEnd::Failed};
    }

    const curl_xferinfo_callback progressFunc = [](void* self, curl_off_t expected, curl_off_t received, curl_off_t,
                                                   curl_off_t) {
        return static_cast<DownloadTransfer*>(self)->onBytes(expected, received) ? 0 : 1;
    };
    // Comes first so that the options below override whatever it sets.
    HttpClient::prepareTransfer(curl);
    curl_easy_setopt(curl, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(_offset));
    // Offsets count the file's own bytes, not those of a compressed form.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressFunc);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // libcurl calls no progress function unless this is turned off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without it the body of an error page, say for status 404, would be appended to the file as
    // if it were content.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);

    const CURLcode result = curl_easy_perform(curl);
    // Closing flushes buffered bytes, so a failure here means the file may be incomplete even if
    // libcurl reported success.
    const bool closed = std::fclose(file) == 0;
    if (result != CURLE_OK) logMessage("Error while perform curl request %s", curl_easy_strerror(result));
    if (!closed) return {TransferEnd::Failed};
    // onBytes stops a transfer for two reasons. Being offline is excluded here, so that endOf
    // turns it into a network error.
    if (result == CURLE_ABORTED_BY_CALLBACK && !HttpClient::isOffline()) return {TransferEnd::Aborted};
    return {endOf(result), _offset > 0 && isRangeRefused(curl, result)};
}

// After a resume, both counts cover only the bytes that were still to come.
bool DownloadTransfer::onBytes(int64_t expected, int64_t received) {
    // The expected size is 0 while it is unknown, and libcurl often calls again with an unchanged
    // count.
    if (expected > 0 && received != _reported) {
        _reported = received;
        // With 300 bytes on disk, 700 to come and 350 received, this gives 650 / 1000 = 0.65.
        _onProgress(static_cast<float>(_offset + received) / static_cast<float>(_offset + expected));
    }
    return !_aborting && !HttpClient::isOffline();
}

}  // namespace zorvic
