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
    // The replies held back that the app still waits for, as last counted: more may be held by now, but not fewer.
    int heldReplies() const { return _held; }
    void recountHeldReplies();
    // The app has given up every transfer, so what is held now will never be waited for. The service keeps track of
    // which those are: a count would go wrong once some of them are released along with some that are awaited.
    void abandonHeldReplies();

private:
    std::string _baseUrl;
    int _held = 0;
};

}  // namespace zorvic
