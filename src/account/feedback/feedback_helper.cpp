/*
 * Sends feedback at once when there is a connection and otherwise keeps it in a JSON file, one per
 * user. A later call to sendUnsendedFeedback uploads the kept messages one by one, each started
 * from the callback of the one before. A message leaves the file only after its upload has
 * succeeded, so a failed one waits for the next call.
 */
#include "account/feedback/feedback_helper.h"

#include <algorithm>

#include "base/files.h"
#include "core/connection/connection_status_helper.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/storage/paths.h"

namespace zorvic::FeedbackHelper {
namespace {

using Messages = std::vector<FeedbackMessage>;

// True from the first upload of a run until the last callback; a second run in between would send
// the same messages twice.
bool isResending = false;

std::string queueFile() {
    return Paths::writable() + "unsendedFeedback" + std::to_string(currentUserId());
}

FeedbackMessage parseMessage(Json json) {
    return {json["url"].asString(), json["email"].asString(), json["text"].asString(), json["data"].asString()};
}

Messages loadQueue(const std::string& file) {
    // A missing or unreadable file counts as an empty queue, and entries without a web address are
    // dropped, as they could not be sent.
    Messages messages = JsonValue::parseOrNull(files::read(file).value_or("")).view().map(parseMessage);
    std::erase_if(messages, [](const FeedbackMessage& message) { return !isWebUrl(message.url); });
    return messages;
}

bool saveQueue(const std::string& file, const Messages& messages) {
    JsonValue array = JsonValue::array();
    for (const auto& [url, email, text, data] : messages) {
        array.push(JsonValue::object({{"url", url}, {"email", email}, {"text", text}, {"data", data}}));
    }
    // An empty queue is stored as no file at all. The result tells whether the change reached the
    // disk.
    return messages.empty() ? files::remove(file) : files::write(file, array.toString());
}

// The file is read anew, since a message may have been added during the upload.
void removeFromQueue(const std::string& file, const FeedbackMessage& sent) {
    Messages messages = loadQueue(file);
    // Removes one equal message at most, so feedback queued twice keeps its second copy until that
    // is sent too.
    if (const auto found = std::ranges::find(messages, sent); found != messages.end()) messages.erase(found);
    saveQueue(file, messages);
}

void resend(const std::string& file, const Messages& messages, size_t index) {
    isResending = index < messages.size();
    if (!isResending) return;
    // The lambda copies the list and the file name, because it runs after this call has returned.
    // The fixed name also keeps the run on the same queue if another user signs in meanwhile. With
    // two messages the indexes go 0, 1, 2, and 2 clears the flag; a failure does not stop the run.
    NetworkRequest::postFile(messages[index], "", false, [=](bool sent) {
        if (sent) removeFromQueue(file, messages[index]);
        resend(file, messages, index + 1);
    });
}

}  // namespace

void sendFeedback(const FeedbackMessage& message) {
    if (ConnectionStatusHelper::isInternetConnected()) return NetworkRequest::postFile(message, "", true);
    Messages messages = loadQueue(queueFile());
    messages.push_back(message);
    // With a full disk the learner must not think it kept: it either gets through after all, or fails aloud.
    if (!saveQueue(queueFile(), messages)) NetworkRequest::postFile(message, "", true);
}

void sendUnsendedFeedback() {
    if (isResending) return;
    const Messages messages = loadQueue(queueFile());
    // Clears away a file in which no usable message was left; resend then ends at once.
    if (messages.empty()) files::remove(queueFile());
    resend(queueFile(), messages, 0);
}

}  // namespace zorvic::FeedbackHelper
