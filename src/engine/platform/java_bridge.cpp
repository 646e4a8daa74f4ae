/*
 * Carries calls both ways between C++ and the host that stands for Java. `invoke` passes a call
 * out and checks the type of the answer; `callNative` looks a function up in the table and runs it
 * if the arguments fit. The host pointer is atomic but the table has no lock, so adding natives
 * must be over before other threads look in it.
 */
#include "engine/platform/java_bridge.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace zorvic::Java {
namespace {

// Indexed by Value::index(), so the order must be the variant's. A forgotten code would compile
// and be a null pointer.
constexpr std::array<const char*, std::variant_size_v<Value>> kTypeCodes = {
    "V", "Z", "I", "J", "F", "Ljava/lang/String;", "Ljava/util/ArrayList;"};

std::atomic<Host*> currentHost;

std::vector<Native>& nativeTable() {
    static auto* const table = new std::vector<Native>;
    return *table;
}

// A float and a bool without a result give "(FZ)V".
std::string signatureOf(const Arguments& arguments, const Value& result) {
    std::string signature = "(";
    for (const Value& argument : arguments) signature += kTypeCodes[argument.index()];
    return signature + ")" + kTypeCodes[result.index()];
}

// The pointer holds until the next push_back, which may move the elements.
Native* findNative(std::string_view className, std::string_view method) {
    const auto found = std::ranges::find_if(
        nativeTable(), [&](const Native& native) { return native.className == className && native.method == method; });
    return found == nativeTable().end() ? nullptr : &*found;
}

}  // namespace

std::string Call::signature() const {
    return signatureOf(arguments, resultType);
}
std::string Native::signature() const {
    return signatureOf(parameters, {});
}

void setHost(Host* host) {
    currentHost = host;
}

std::optional<Value> invoke(const Call& call) {
    // Read once, so that a change by `setHost` cannot fall between the check and the call.
    Host* const host = currentHost;
    if (!host) return std::nullopt;
    auto result = host->invoke(call);
    // The std::get in `call` would throw on another type.
    if (result && result->index() != call.resultType.index()) return std::nullopt;
    return result;
}

void addNative(Native native) {
    if (Native* existing = findNative(native.className, native.method)) {
        *existing = std::move(native);
    } else {
        nativeTable().push_back(std::move(native));
    }
}

const std::vector<Native>& natives() {
    return nativeTable();
}

bool callNative(std::string_view className, std::string_view method, const Arguments& arguments) {
    const Native* native = findNative(className, method);
    // The function made by the `addNative` template indexes the arguments unchecked, so their
    // number and types must match first.
    if (!native || native->signature() != signatureOf(arguments, {})) return false;
    native->run(arguments);
    return true;
}

}  // namespace zorvic::Java
