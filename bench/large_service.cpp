#include "bench/large_service.h"

#include <filesystem>

#include "base/files.h"
#include "bench/workload.h"

namespace zorvic::bench {
namespace {

constexpr int kFirstCardId = 100000;

}  // namespace

LargeService::LargeService(service::Server& samples, const std::string& folder) : _samples(samples), _folder(folder) {
    files::write(folder + kLargeFilePath, "");
    std::filesystem::resize_file(folder + kLargeFilePath, kLargeFileBytes);
    _listener.start([this](const service::Request& request) { return answer(request); });
}

std::string LargeService::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_listener.port());
}

service::Reply LargeService::answer(const service::Request& request) {
    if (request.path == kLargeFilePath) return service::Reply::file(_folder, request.path.substr(1));
    if (request.path == "/api/viriruvuruz/get_list.php") return cataloguePage(request);
    return _samples.handle(request);
}

// Each card has an id, a title and a cover's address of its own, so that no cache serves two of them.
service::Reply LargeService::cataloguePage(service::Request request) {
    const int first = std::stoi(std::exchange(request.fields["offset"], "0"));
    const int count = std::stoi(std::exchange(request.fields["count"], std::to_string(kCatalogueCards)));
    const service::Array models = service::Value::parse(_samples.handle(request).body).value()["posts"].elements();
    service::Array cards;
    for (int index = first; index < std::min(first + count, kCatalogueCards); ++index) {
        const service::Value& model = models[index % models.size()];
        const std::string number = std::to_string(index + 1);
        cards.push_back(service::Value(model)
                            .set("ID", kFirstCardId + index)
                            .set("post_title", model["post_title"].text() + " " + number)
                            .set("img", model["img"].text() + "?card=" + number));
    }
    return service::Object{{"posts", cards}, {"total", kCatalogueCards}};
}

}  // namespace zorvic::bench
