// Routes a link of the form "type=KEY&id=ID" to the feature that has registered the key. The link may stand alone,
// after the site's main-app address, or with that address inside the "af_dp" parameter of another link.

#include <algorithm>

#include "base/text/ascii.h"
#include "base/text/split.h"
#include "base/text/url_text.h"
#include "core/platform/device.h"
#include "core/platform/open_app_helper.h"
#include "core/user/zorvic_english_api_manager.h"
#include "ui/navigation/registry.h"
#include "ui/navigation/scene_manager.h"

namespace zorvic {
namespace {

struct LinkTarget {
    std::string type;
    std::string id;
};

std::string queryOf(std::string link, const std::string& prefix) {
    const std::string wrapped = ZorvicStringUtils::getUrlParameterValue(link, "af_dp");
    if (wrapped.find(prefix) != std::string::npos) {
        link = wrapped;
        ZorvicStringUtils::replaceEach(link, "%26", "&");
    }
    if (const size_t start = link.find(prefix); start != std::string::npos) link.erase(start, prefix.size());
    return link;
}

// The first value wins, and the name may stand anywhere in its part: "post_id=5" gives the id.
bool takeValue(const std::string& part, std::string_view name, std::string& value) {
    const size_t start = part.find(name);
    if (start == std::string::npos || !value.empty()) return false;
    value = part.substr(start + name.size());
    return true;
}

LinkTarget targetOf(const std::string& query) {
    LinkTarget target;
    for (const std::string& part : Utils::getPartedStringBy(query, "&")) {
        if (!takeValue(part, "type=", target.type)) takeValue(part, "id=", target.id);
    }
    return target;
}

// An id comes from outside and ends up in file names and requests.
bool isSafeId(const std::string& id) {
    return std::ranges::all_of(id,
                               [](char c) { return ascii::isLetter(c) || ascii::isDigit(c) || c == '_' || c == '-'; });
}

}  // namespace

LinkResult SceneManager::loadSceneFromOpenURL() {
    const std::string link = Utils::getURLDecoded(OpenAppHelper::getQVOpenParameters());
    const std::string mainApp = BaseUrlHelper::getBaseUrl() + "/open_main_app";
    if (!isSignedIn() || link == mainApp) return LinkResult::Handled;

    const auto [type, id] = targetOf(queryOf(link, mainApp + "?"));
    if (type == "reactivate_push") {
        EnableNotificationsHelper::openNotificationSystemSettings();
        return LinkResult::Handled;
    }
    const Registry::Link* known = registry().links.find(type);
    if (!known) return LinkResult::NotHandled;
    return known->readsId && !isSafeId(id) ? LinkResult::Handled : known->route(id);
}

}  // namespace zorvic
