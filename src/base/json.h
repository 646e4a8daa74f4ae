#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace zorvic {

class JsonValue;
struct JsonMember;

// A strictly typed, read-only view of a JSON value. Whatever is missing reads as null and whatever has another type
// gives the default, so lookups chain without checks. It owns nothing: the JsonValue must outlive it. Any thread.
class Json {
public:
    Json();
    Json(const JsonValue& value) : _value(&value) {}

    bool isNull() const;
    bool isBool() const;
    // Written without fraction or exponent, and within 32 bits.
    bool isInt() const;
    bool isInt64() const;
    // Written with a fraction or an exponent: 5.0 is one, 5 is not.
    bool isFraction() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    int64_t asInt64(int64_t fallback = 0) const;
    double asFraction(double fallback = 0) const;
    // An integer or a fraction.
    double asNumber(double fallback = 0) const;
    // Cut at an escaped NUL.
    std::string asString(std::string_view fallback = {}) const;

    // The first member of that name.
    Json operator[](std::string_view name) const;
    Json at(size_t index) const;
    bool has(std::string_view name) const;
    // In document order; empty when this is no array, or no object.
    std::span<const JsonValue> elements() const;
    std::span<const JsonMember> members() const;
    size_t size() const;

    // Each stores the member when it has the field's type and says whether it did. Floats take fractions only.
    bool read(std::string_view name, bool& field) const;
    bool read(std::string_view name, int& field) const;
    bool read(std::string_view name, int64_t& field) const;
    bool read(std::string_view name, float& field) const;
    bool read(std::string_view name, double& field) const;
    bool read(std::string_view name, std::string& field) const;

    // The array's objects, each through `reader`; other elements are skipped.
    template <class Reader>
    auto map(Reader reader) const;
    // For a reader that is overloaded.
    template <class Record>
    std::vector<Record> map(Record (*reader)(Json)) const;
    // The array's texts; other elements are skipped.
    std::vector<std::string> strings() const;

    // Compact JSON text.
    std::string toString() const;

private:
    friend class JsonValue;
    const JsonValue* _value;
};

// A JSON value that owns its content and can be changed: a parsed document, or one being built. Read it through Json.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<JsonMember>;

    JsonValue();
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(int64_t value);
    JsonValue(uint64_t value);
    JsonValue(double value);
    JsonValue(const char* value);
    JsonValue(std::string value);
    // A deep copy.
    explicit JsonValue(Json value);
    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    static JsonValue array(Array elements = {});
    // JsonValue::object({{"id", 5}, {"title", "Tea"}})
    static JsonValue object(Object members);
    // No default argument: clang would need JsonMember complete here.
    static JsonValue object();

    // Strict JSON up to the first NUL. Nesting beyond kMaxDepth is an error, so walking a document never overflows the
    // stack.
    static std::optional<JsonValue> parse(std::string_view text);
    // Null when the text does not parse.
    static JsonValue parseOrNull(std::string_view text);
    static constexpr size_t kMaxDepth = 256;

    Json view() const { return *this; }
    Json operator[](std::string_view name) const { return view()[name]; }
    std::string toString() const { return view().toString(); }

    // Replaces the first member of that name, or appends one; returns the stored value.
    JsonValue& set(std::string_view name, JsonValue value);
    // The member for changing in place, or null when there is none.
    JsonValue* find(std::string_view name);
    bool erase(std::string_view name);
    JsonValue& push(JsonValue value);
    // The content for changing in place. As with `set` and `push`, a value of another type becomes an empty one first.
    Array& editElements();
    Object& editMembers();

private:
    friend class Json;
    friend struct JsonTextWriter;
    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Object> _data;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

template <class Reader>
auto Json::map(Reader reader) const {
    std::vector<std::invoke_result_t<Reader, Json>> records;
    records.reserve(elements().size());
    for (Json element : elements()) {
        if (element.isObject()) records.push_back(reader(element));
    }
    return records;
}

template <class Record>
std::vector<Record> Json::map(Record (*reader)(Json)) const {
    return map([reader](Json element) { return reader(element); });
}

}  // namespace zorvic
