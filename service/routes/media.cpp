// The files of the media folder, directly and through a redirect as a content network would give one.
#include "service/frame/site.h"
#include "service/routes/features.h"

namespace zorvic::service {
namespace {

Reply redirectToFile(Call& call) {
    std::string location = call.url("/media");
    for (const std::string& name : split(call.rest(), '/')) location += "/" + percentEncoded(name);
    return Reply::redirect(location);
}

}  // namespace

void addMedia(Site& site) {
    site.get("/media/*", [](Call& call) { return Reply::file(call.site.options().mediaFolder, call.rest()); });
    site.get("/cdn/*", redirectToFile);
}

}  // namespace zorvic::service
