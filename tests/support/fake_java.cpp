/*
 * Keeps handlers and recorded calls by method name under one mutex, so that code under test may
 * call from its own threads while the test sets answers or reads the calls.
 */
#include "support/fake_java.h"

namespace zorvic {

void FakeJava::answer(const std::string& method, Java::Value result) {
    handle(method, [result = std::move(result)](const Java::Arguments&) { return result; });
}

void FakeJava::handle(const std::string& method, Method handler) {
    const std::lock_guard lock(_mutex);
    _methods[method] = std::move(handler);
}

std::vector<Java::Arguments> FakeJava::calls(const std::string& method) const {
    const std::lock_guard lock(_mutex);
    const auto found = _calls.find(method);
    return found == _calls.end() ? std::vector<Java::Arguments>() : found->second;
}

std::optional<Java::Value> FakeJava::invoke(const Java::Call& call) {
    std::unique_lock lock(_mutex);
    _calls[std::string(call.method)].push_back(call.arguments);
    // Looking up an unknown name stores an empty handler, which leads to the default below. The
    // handler is copied so that it runs unlocked and may itself use this object.
    const Method handler = _methods[std::string(call.method)];
    lock.unlock();
    return handler ? handler(call.arguments) : call.resultType;
}

}  // namespace zorvic
