/*
 * Posts a message to support as a multipart form and reports whether it was taken. The facts about
 * the device are gathered before the work goes to a background thread, which gets its own copies
 * of all it needs. The transfer's result comes down to one bool, which goes to the message box, if
 * one is wanted, and then to the caller's callback.
 */
#include "account/feedback/network_request.h"

#include <curl/curl.h>

#include "core/api/api_request.h"
#include "core/localization/tr.h"
#include "core/platform/device.h"
#include "engine/actions/ui_thread.h"
#include "engine/platform/device.h"

namespace zorvic::NetworkRequest {
namespace {

constexpr long kTimeoutSeconds = 60;

// libcurl takes a count smaller than the one it passed as a failed write and ends the transfer, so
// all of it is claimed. Without this callback the reply would go to stdout.
size_t discardReply(char*, size_t, size_t count, void*) {
    return count;
}

// A non-zero result makes libcurl abort, so a lost connection ends the transfer without waiting
// for the timeout.
int abortWhenOffline(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return HttpClient::isOffline();
}

bool upload(const FeedbackMessage& message, const std::string& pictureFile, const std::string& platform) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl || HttpClient::isOffline()) return false;
    // Declared after the handle, so that the form is freed before it.
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form(curl_mime_init(curl.get()), curl_mime_free);
    const auto addPart = [&](const char* name) {
        curl_mimepart* part = curl_mime_addpart(form.get());
        curl_mime_name(part, name);
        return part;
    };
    if (!pictureFile.empty()) {
        curl_mimepart* picture = addPart("file");
        // libcurl reads the file during the transfer, so it has to stay in place until then.
        curl_mime_filedata(picture, pictureFile.c_str());
        curl_mime_type(picture, "image/png");
    }
    const std::pair<const char*, std::string_view> fields[] = {
        {"email", message.email}, {"text", message.text}, {"type", "main"}, {"platform", platform}};
    for (const auto& [name, value] : fields) curl_mime_data(addPart(name), value.data(), value.size());

    HttpClient::prepareTransfer(curl.get());
    curl_easy_setopt(curl.get(), CURLOPT_URL, message.url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, form.get());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Without this a reply such as 404 or 500 would still give CURLE_OK and count as sent.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discardReply);
    // libcurl calls the progress function only when this is 0.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, abortWhenOffline);
    return curl_easy_perform(curl.get()) == CURLE_OK;
}

void showOutcome(bool sent) {
    if (sent) {
        Device::showMessageBox(tr("feedback_send_result"), tr("feedback_send_result_title"));
    } else {
        Device::showMessageBox(tr("feedback_cant_send"), tr("error"));
    }
}

}  // namespace

void postFile(const FeedbackMessage& message, const std::string& pictureFile, bool showResult,
              std::function<void(bool)> onDone) {
    const std::string platform =
        Device::getModel() + " Версия клиента: " + DeviceInfo::getApplicationVersion() + "\n" + message.data;
    runInBackground([=] { return upload(message, pictureFile, platform); },
                    [=](bool sent) {
                        if (showResult) showOutcome(sent);
                        callIfSet(onDone, sent);
                    });
}

}  // namespace zorvic::NetworkRequest
