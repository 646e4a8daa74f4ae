#pragma once

// The one way to and from the app's Java side. A call names a class (without its package) and a method; the JNI
// signature follows from the C++ types. The JVM host looks the method up, the other hosts answer from a table.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace zorvic::Java {

// void, boolean, int, long, float, String, and an ArrayList of Strings.
using Value = std::variant<std::monostate, bool, int, int64_t, float, std::string, std::vector<std::string>>;
using Arguments = std::vector<Value>;

struct Call {
    std::string_view className;
    std::string_view method;
    Arguments arguments;
    // A default value of the type that the method returns.
    Value resultType;
    // Called on what the class's static getInstance() returns, and not on the class.
    bool onInstance = false;

    // "(Ljava/lang/String;I)Z"
    std::string signature() const;
};

class Host {
public:
    virtual ~Host() = default;
    // Nothing when the class or method is missing or it throws. Any thread.
    virtual std::optional<Value> invoke(const Call& call) = 0;
};

// Not owned. Without a host every method is missing.
void setHost(Host* host);
// Nothing also when the host answers with another type.
std::optional<Value> invoke(const Call& call);

// Calls a static method; a missing one gives false, 0 or an empty text.
template <class Result = void, class... Args>
Result call(std::string_view className, std::string_view method, Args&&... args) {
    if constexpr (std::is_void_v<Result>) {
        invoke({className, method, {Value(std::forward<Args>(args))...}});
    } else {
        auto result = invoke({className, method, {Value(std::forward<Args>(args))...}, Result()});
        return result ? std::get<Result>(std::move(*result)) : Result();
    }
}

// A static method that Java declares `native`. It may be called on any thread.
struct Native {
    std::string className;
    std::string method;
    // A default value of each parameter's type.
    Arguments parameters;
    std::function<void(const Arguments&)> run;

    std::string signature() const;
};

// Natives are added before the host starts the app; a second one of the same name replaces the first.
void addNative(Native native);
const std::vector<Native>& natives();
// What the hosts without a JVM do in Java's place. False when there is no native of that name and these types.
bool callNative(std::string_view className, std::string_view method, const Arguments& arguments = {});

template <class... Args>
void addNative(std::string className, std::string method, void (*function)(Args...)) {
    addNative({std::move(className),
               std::move(method),
               {Value(std::decay_t<Args>())...},
               [function]([[maybe_unused]] const Arguments& arguments) {
                   [&]<size_t... Index>(std::index_sequence<Index...>) {
                       function(std::get<std::decay_t<Args>>(arguments[Index])...);
                   }
                   (std::index_sequence_for<Args...>());
               }});
}

// The classes that the engine itself calls. The app's own are in core/platform/.
constexpr const char* kActivity = "AppActivity";
constexpr const char* kEngineHelper = "EngineHelper";
constexpr const char* kVideoHelper = "VideoHelper";

}  // namespace zorvic::Java
