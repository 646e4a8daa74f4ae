/*
 * Keeps the settings in memory as one JSON value and writes all of it to disk on a change. Getters
 * and setters go through withValues, which takes the lock, loads the file when needed and hands
 * the values to a callback. Setters flush before the lock is released, so writes from several
 * threads cannot overtake each other.
 */
#include "engine/storage/key_values.h"

#include <cmath>
#include <mutex>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/storage/paths.h"

namespace zorvic::KeyValues {
namespace {

constexpr const char* kFileName = "settings.json";

struct Store {
    std::mutex mutex;
    // Where `values` came from; empty before the first read.
    std::string path;
    JsonValue values;
};

Store& store() {
    static Store* const instance = new Store;
    return *instance;
}

// The mutex is not recursive, so `use` must not call a public function of this namespace. Its
// result is returned by value, made while the lock is held.
template <class Use>
auto withValues(Use use) {
    const std::lock_guard lock(store().mutex);
    // A changed writable folder gives a different path, so the next access loads from there even
    // without reload.
    if (std::string path = Paths::writable() + kFileName; path != store().path) {
        store().values = JsonValue::parseOrNull(files::read(path).value_or(""));
        store().path = std::move(path);
    }
    return use(store().values);
}

// Needs the lock held. If writing fails, the new value stays in memory and goes out with the next
// flush.
void flush(const JsonValue& values) {
    if (!files::write(store().path, values.toString(), files::Access::OwnerOnly))
        logMessage("Cannot save the settings");
}

void set(const std::string& key, JsonValue value) {
    withValues([&](JsonValue& values) {
        values.set(key, std::move(value));
        flush(values);
    });
}

}  // namespace

std::string getString(const std::string& key, const std::string& fallback) {
    return withValues([&](Json values) { return values[key].asString(fallback); });
}

int getInt(const std::string& key, int fallback) {
    return withValues([&](Json values) { return values[key].asInt(fallback); });
}

float getFloat(const std::string& key, float fallback) {
    return withValues([&](Json values) { return static_cast<float>(values[key].asNumber(fallback)); });
}

bool getBool(const std::string& key, bool fallback) {
    return withValues([&](Json values) { return values[key].asBool(fallback); });
}

bool has(const std::string& key) {
    return withValues([&](Json values) { return values.has(key); });
}

void setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void setInt(const std::string& key, int value) {
    set(key, value);
}

// JSON has no NaN or infinity, so these are stored as a default JsonValue.
void setFloat(const std::string& key, float value) {
    set(key, std::isfinite(value) ? JsonValue(static_cast<double>(value)) : JsonValue());
}

void setBool(const std::string& key, bool value) {
    set(key, value);
}

void remove(const std::string& key) {
    withValues([&](JsonValue& values) {
        if (values.erase(key)) flush(values);
    });
}

void reload() {
    const std::lock_guard lock(store().mutex);
    // An empty path matches no real one, so the next access parses the file again.
    store().path.clear();
}

}  // namespace zorvic::KeyValues
