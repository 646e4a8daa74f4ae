#pragma once

#include <string>

#include "base/json.h"

namespace zorvic {

// The driver's line to the test controls of the local service (docs/service.md). Failures throw DriveFailure.
class ServiceLink {
public:
    explicit ServiceLink(std::string baseUrl) : _baseUrl(std::move(baseUrl)) {}

    // "fault?path=/api/server.php&kind=hold"
    JsonValue control(const std::string& command);
    // One line each: the method, the path, each field as name=value, "cookie" if it had one, and the status.
    std::vector<std::string> requests();
    // The replies held back that the app still waits for.
    int heldReplies();
    // The app has given up every transfer, so what is held now will never be waited for.
    void abandonHeldReplies();

private:
    int countHeld();

    std::string _baseUrl;
    int _abandoned = 0;
};

}  // namespace zorvic
