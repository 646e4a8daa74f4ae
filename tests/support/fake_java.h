#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "engine/platform/java_bridge.h"

namespace zorvic {

// A Java side for tests, the bridge's host while it lives. It records every call and answers with the result type's
// default unless told otherwise. Methods go by their name alone. Any thread.
class FakeJava : public Java::Host {
public:
    using Method = std::function<std::optional<Java::Value>(const Java::Arguments&)>;

    FakeJava() { Java::setHost(this); }
    ~FakeJava() override { Java::setHost(nullptr); }

    void answer(const std::string& method, Java::Value result);
    // A method that gives nothing is a missing one.
    void handle(const std::string& method, Method handler);
    // The arguments of each call so far.
    std::vector<Java::Arguments> calls(const std::string& method) const;

    std::optional<Java::Value> invoke(const Java::Call& call) override;

private:
    mutable std::mutex _mutex;
    std::map<std::string, Method> _methods;
    std::map<std::string, std::vector<Java::Arguments>> _calls;
};

}  // namespace zorvic
