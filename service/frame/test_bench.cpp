/*
 * Stands in front of a `Site` to record its requests and to spoil or delay its replies on command.
 * Paths under "/test/" are tried as commands first and go on to the site when the command is
 * unknown. Any other request takes a matching fault, is answered, is logged and may then be held.
 * One mutex guards the log, the faults and the held requests, and one condition variable wakes
 * both held requests and `await` commands.
 */
#include "service/frame/test_bench.h"

#include <algorithm>
#include <set>

namespace zorvic::service {
namespace {

constexpr std::string_view kControlPrefix = "/test/";
constexpr std::chrono::seconds kAwaitLimit(30);

/// An empty pattern matches every path, and one that ends in "*" every path that starts like it.
bool matches(std::string_view pattern, std::string_view path) {
    if (pattern.ends_with('*')) return path.starts_with(pattern.substr(0, pattern.size() - 1));
    return pattern.empty() || pattern == path;
}

Value logEntry(const Request& request, HttpStatus status) {
    static const std::set<std::string> kSecrets = {"password", "access_token", "code", "autologin_key", "token"};
    Object fields;
    for (const auto& [name, value] : request.fields) fields.push_back({name, kSecrets.contains(name) ? "***" : value});
    return Object{{"method", request.method},
                  {"path", request.path},
                  {"fields", std::move(fields)},
                  {"range", request.range},
                  {"has_cookie", !request.cookies.empty()},
                  {"status", static_cast<int>(status)}};
}

/// Keeps the outer shape and the names, so that a reader gets as far as the values.
Value withWrongTypes(const Value& value) {
    if (value.isArray()) {
        Array elements;
        for (const Value& element : value.elements()) elements.push_back(withWrongTypes(element));
        return elements;
    }
    if (value.isObject()) {
        Object members;
        for (const Member& member : value.members()) members.push_back({member.name, withWrongTypes(member.value)});
        return members;
    }
    // So `{"id": 7, "name": "a"}` keeps both names, but the id becomes a one-element array and the
    // name 0.5.
    return value.isText() ? Value(0.5) : Value(Array(1));
}

}  // namespace

Reply TestBench::handle(const Request& request) {
    if (request.path.starts_with(kControlPrefix)) {
        try {
            auto reply = control(Call(_site, request, kGuest, request.path.substr(kControlPrefix.size())));
            return reply ? std::move(*reply) : _site.handle(request);
        } catch (const Refusal& refusal) {
            return Reply::error(refusal.status, refusal.message);
        }
    }
    // One lock from the choice of the fault to the hold, so that a release cannot fall between them.
    Lock lock(_mutex);
    const auto fault = takeFault(request.path);
    Reply reply = answer(request, fault);
    // Logged before the hold, so that `await` sees a request whose reply is still held back.
    _log.push_back(logEntry(request, reply.status));
    _changed.notify_all();
    if (fault == FaultKind::Hold) hold(request, lock);
    return reply;
}

void TestBench::hold(const Request& request, Lock& lock) {
    if (_closed) return;
    // The address tells two requests for the same path apart, and it stays valid because this call
    // does not return before the entry is gone. The wait gives up the lock, which lets a release
    // command in.
    _held.push_back({&request});
    _changed.wait(lock, [&] { return std::ranges::find(_held, &request, &Held::request) == _held.end(); });
}

void TestBench::close() {
    const Lock lock(_mutex);
    _closed = true;
    release("");
}

std::optional<Reply> TestBench::control(const Call& call) {
    const std::string& command = call.rest();
    const std::string pattern = call.text("path");
    Lock lock(_mutex);
    if (command == "requests") return loggedRequests(pattern);
    if (command == "await") {
        const int64_t count = call.integer("count", 1);
        // Counts the whole log, so requests that came before the command count too. After the time
        // limit or `close`, the count decides between the log and a 404.
        const auto arrived = [&] { return std::ssize(loggedRequests(pattern)) >= count; };
        _changed.wait_for(lock, kAwaitLimit, [&] { return _closed || arrived(); });
        if (!arrived()) throw Refusal{kNotFound, "the awaited requests did not come"};
        return loggedRequests(pattern);
    }
    if (command == "held") {
        return Value(std::ranges::count_if(
            _held, [&](const Held& held) { return !held.abandoned && matches(pattern, held.request->path); }));
    }
    if (command == "fault") {
        addFault(call);
    } else if (command == "release") {
        std::erase_if(_faults, [&](const Fault& fault) {
            return (fault.kind == FaultKind::Hold || fault.kind == FaultKind::Stall) && matches(pattern, fault.pattern);
        });
        release(pattern);
    } else if (command == "clear-faults") {
        std::erase_if(_faults, [&](const Fault& fault) { return matches(pattern, fault.pattern); });
    } else if (command == "abandon") {
        // These drop out of the "held" count but go on waiting for a release.
        for (Held& held : _held) held.abandoned = true;
    } else if (command == "clear-requests") {
        _log.clear();
    } else {
        return std::nullopt;
    }
    return Object{{"ok", true}};
}

void TestBench::addFault(const Call& call) {
    static const std::map<std::string, FaultKind> kKinds = {
        {"error", FaultKind::Error},        {"not_json", FaultKind::NotJson}, {"wrong_types", FaultKind::WrongTypes},
        {"hold", FaultKind::Hold},          {"stall", FaultKind::Stall},      {"cut_short", FaultKind::CutShort},
        {"not_found", FaultKind::NotFound}, {"none", FaultKind::None},
    };
    const auto kind = kKinds.find(call.text("kind"));
    if (kind == kKinds.end()) throw Refusal{kBadRequest, "no such kind of fault"};
    // The newest fault comes first and wins: a "none" with `times` 1, added after an "error" for
    // the same path, lets one request through before the errors resume.
    _faults.insert(_faults.begin(), {call.requiredText("path"), kind->second, call.integer("times", -1)});
}

// The caller holds `_mutex`. Erasing the entry is what ends the wait in `hold`; the notification
// only makes it look again.
void TestBench::release(const std::string& pattern) {
    std::erase_if(_held, [&](const Held& held) { return matches(pattern, held.request->path); });
    _changed.notify_all();
}

Array TestBench::loggedRequests(const std::string& pattern) const {
    Array found;
    std::ranges::copy_if(_log, std::back_inserter(found),
                         [&](const Value& entry) { return matches(pattern, entry["path"].text()); });
    return found;
}

std::optional<TestBench::FaultKind> TestBench::takeFault(const std::string& path) {
    for (Fault& fault : _faults) {
        if (fault.timesLeft == 0 || !matches(fault.pattern, path)) continue;
        // A limit of 2 goes to 1 and then 0, after which older faults get their turn; a negative
        // limit is not used up.
        if (fault.timesLeft > 0) --fault.timesLeft;
        return fault.kind;
    }
    return std::nullopt;
}

Reply TestBench::answer(const Request& request, std::optional<FaultKind> fault) {
    // These three answer without the site, so no handler runs; the faults further down alter the
    // reply of one that has run.
    if (fault == FaultKind::Error) return Reply::error(kServerError, "injected fault");
    if (fault == FaultKind::NotFound) return Reply::error(kNotFound, "injected fault");
    if (fault == FaultKind::NotJson) return Reply::page("Down for maintenance", "");
    Reply reply = _site.handle(request);
    reply.cutShort = fault == FaultKind::CutShort;
    if (fault == FaultKind::Stall) {
        // Called while the body is being sent, after `handle` has given up its lock, so it takes
        // the lock itself and keeps its own copy of the request.
        reply.halfWay = [this, request] {
            Lock lock(_mutex);
            hold(request, lock);
        };
    }
    if (fault == FaultKind::WrongTypes) {
        if (const auto json = Value::parse(reply.body)) reply.body = withWrongTypes(*json).toJson();
    }
    return reply;
}

}  // namespace zorvic::service
