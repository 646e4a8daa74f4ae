/*
 * Finds the handler for a request and runs it under one lock and in one transaction. Handlers are
 * kept by method and then by path; `handle` opens the transaction and calls `route`, which picks
 * the handler and gives it a `Call`. An exception rolls the transaction back before `handle` turns
 * it into an error reply.
 */
#include "service/frame/site.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

namespace zorvic::service {
namespace {

std::string databasePath(const std::string& folder) {
    if (folder.empty()) return {};
    std::filesystem::create_directories(folder);
    return folder + "/service.db";
}

template <class Routes>
auto findRoute(const Routes& routes, const std::string& path) {
    auto found = routes.find(path);
    for (size_t length = path.size(); found == routes.end() && length > 0; --length) {
        found = routes.find(path.substr(0, length) + '*');
    }
    return found;
}

}  // namespace

Site::Site(Options options, std::string baseUrl)
    : _options(std::move(options)), _baseUrl(std::move(baseUrl)), _db(databasePath(_options.dataFolder)) {
    _db.script("CREATE TABLE IF NOT EXISTS seeds (name TEXT PRIMARY KEY)");
    if (_options.startTime != 0) setNow(_options.startTime);
}

void Site::get(const std::string& path, Handler handler) {
    _routesByMethod["GET"][path] = std::move(handler);
}

void Site::post(const std::string& path, Handler handler) {
    _routesByMethod["POST"][path] = std::move(handler);
}

void Site::any(const std::string& path, const Handler& handler) {
    get(path, handler);
    post(path, handler);
}

void Site::control(const std::string& name, const Handler& handler) {
    if (_options.testing) any("/test/" + name, handler);
}

void Site::seed(const std::string& name, const std::function<void()>& fill) {
    // The insert changes one row for a new name and none for a known one.
    if (_db.run("INSERT OR IGNORE INTO seeds VALUES (?)", {name}) > 0) fill();
}

Reply Site::handle(const Request& request) {
    const std::lock_guard lock(_mutex);
    try {
        Reply reply = Value();
        // An error reply that a handler returns is committed like any other; only an exception
        // undoes the changes.
        _db.transaction([&] { reply = route(request); });
        return reply;
    } catch (const Refusal& refusal) {
        return Reply::error(refusal.status, refusal.message);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "service: %s failed: %s\n", request.path.c_str(), failure.what());
        return Reply::error(kServerError, "internal error");
    }
}

std::vector<std::string> Site::paths(const std::string& method) const {
    std::vector<std::string> all;
    for (const auto& [path, handler] : _routesByMethod.at(method)) all.push_back(path);
    return all;
}

Reply Site::route(const Request& request) {
    const Routes& routes = _routesByMethod[request.method];
    const auto found = findRoute(routes, request.path);
    if (found == routes.end()) throw Refusal{kNotFound, "no such path"};
    const auto& [pattern, handler] = *found;
    Call call(*this, request, identify ? identify(request) : kGuest,
              pattern.ends_with('*') ? request.path.substr(pattern.size() - 1) : "");
    return handler(call);
}

int64_t Site::now() const {
    return std::time(nullptr) + _clockShift;
}

void Site::setNow(int64_t timestamp) {
    // Keeps the distance from the system clock: set to 5000 when that shows 1000, the shift is
    // 4000, and ten seconds later `now` gives 5010.
    _clockShift = timestamp - std::time(nullptr);
}

}  // namespace zorvic::service
