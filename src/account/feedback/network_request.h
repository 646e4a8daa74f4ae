#pragma once

// The multipart upload of a message to support. Call on the UI thread; the transfer runs on a worker.

#include <functional>
#include <string>

namespace zorvic {

struct FeedbackMessage {
    std::string url;
    // Encrypted and in Base64.
    std::string email;
    std::string text;
    // Facts about the account and the device.
    std::string data;

    bool operator==(const FeedbackMessage&) const = default;
};

namespace NetworkRequest {

// `pictureFile` is a PNG to attach, or empty. With `showResult` a message box tells the outcome.
void postFile(const FeedbackMessage& message, const std::string& pictureFile, bool showResult,
              std::function<void(bool sent)> onDone = {});

}  // namespace NetworkRequest
}  // namespace zorvic
