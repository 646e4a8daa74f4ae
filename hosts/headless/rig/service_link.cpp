/*
 * Sends test controls to the service by fetching URLs under /test/ and reads the JSON replies. The
 * number of held replies is a local copy, refreshed after a release or on request, so reading it
 * costs no fetch.
 */
#include "hosts/headless/rig/service_link.h"

#include "base/format.h"
#include "hosts/common/fetch_now.h"
#include "hosts/headless/script/command.h"

namespace zorvic {
namespace {

constexpr int kTimeoutSeconds = 60;

}  // namespace

JsonValue ServiceLink::control(const std::string& command) {
    const auto reply = fetchNow(_baseUrl + "/test/" + command, kTimeoutSeconds);
    if (!reply) throw DriveFailure("the service refused the control " + command);
    // A release changes how many replies are held, so the copy is counted anew.
    if (command.starts_with("release")) recountHeldReplies();
    return JsonValue::parseOrNull(*reply);
}

std::vector<std::string> ServiceLink::requests() {
    std::vector<std::string> lines;
    const JsonValue log = control("requests");
    for (Json request : log.view().elements()) {
        // A finished line may read: GET /api/x id=5 cookie status=200. Range and cookie appear
        // only when the request had them.
        std::string line = request["method"].asString() + " " + request["path"].asString();
        for (const JsonMember& field : request["fields"].members()) {
            line += " " + field.name + "=" + field.value.view().asString();
        }
        if (const std::string range = request["range"].asString(); !range.empty()) line += " range=" + range;
        if (request["has_cookie"].asBool()) line += " cookie";
        lines.push_back(line + formatText(" status=%d", request["status"].asInt()));
    }
    return lines;
}

// Another service has no controls, and holds nothing.
void ServiceLink::recountHeldReplies() {
    _held = JsonValue::parseOrNull(fetchNow(_baseUrl + "/test/held", kTimeoutSeconds).value_or("")).view().asInt();
}

void ServiceLink::abandonHeldReplies() {
    // The reply is ignored, so a service without this control does not make it fail.
    fetchNow(_baseUrl + "/test/abandon", kTimeoutSeconds);
    _held = 0;
}

}  // namespace zorvic
