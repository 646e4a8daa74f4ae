/*
 * Holds JSON data in a variant and moves it to and from text through RapidJSON. Parsing builds the
 * library's document first, then copies it recursively into Values, so nothing of the library
 * outlives the call. Writing walks the Values recursively and streams them into a buffer. The
 * getters go through contentOrDefault, so reading a wrong type or a missing member yields a
 * default instead of an exception.
 */
#include "service/frame/value.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace zorvic::service {
namespace {

// The root is at depth 0, so a value at depth 64 is still taken and one at 65 makes the whole
// parse fail.
constexpr int kMaxDepth = 64;

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Returns a reference even when the variant holds another type. The default is one constant per
// type that lives as long as the program, so such a reference does not dangle.
template <class Type, class Variant>
const Type& contentOrDefault(const Variant& content) {
    static const Type kDefault{};
    const Type* held = std::get_if<Type>(&content);
    return held ? *held : kDefault;
}

// The length is passed along because a JSON string may contain a zero character, at which a plain
// C string would end.
std::string textOf(const rapidjson::Value& json) {
    return {json.GetString(), json.GetStringLength()};
}

// Raises tooDeep but does not clear it, so the caller must start with false and discard the result
// once it is true. The null returned at that point only stops the descent.
Value convert(const rapidjson::Value& json, int depth, bool& tooDeep) {
    if (depth > kMaxDepth) {
        tooDeep = true;
        return {};
    }
    if (json.IsArray()) {
        Array elements;
        for (const auto& element : json.GetArray()) elements.push_back(convert(element, depth + 1, tooDeep));
        return elements;
    }
    if (json.IsObject()) {
        Object members;
        for (const auto& member : json.GetObject()) {
            members.push_back({textOf(member.name), convert(member.value, depth + 1, tooDeep)});
        }
        return members;
    }
    if (json.IsBool()) return json.GetBool();
    // Must come before the test for any number, which integers pass too. So 5 stays an integer and
    // 5.0 a fraction, while an integer beyond 64 signed bits becomes a fraction and may lose
    // digits.
    if (json.IsInt64()) return json.GetInt64();
    if (json.IsNumber()) return json.GetDouble();
    if (json.IsString()) return textOf(json);
    return {};
}

void writeText(const std::string& text, Writer& writer) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write(const Value& value, Writer& writer) {
    if (value.isArray()) {
        writer.StartArray();
        for (const Value& element : value.elements()) write(element, writer);
        writer.EndArray();
    } else if (value.isObject()) {
        writer.StartObject();
        for (const Member& member : value.members()) {
            writeText(member.name, writer);
            write(member.value, writer);
        }
        writer.EndObject();
    } else if (value.isText()) {
        writeText(value.text(), writer);
    } else if (value.isInteger()) {
        writer.Int64(value.integer());
    } else if (value.isFraction() && std::isfinite(value.number())) {
        // NaN and infinity do not get here: JSON cannot spell them, so they end up as null below.
        writer.Double(value.number());
    } else if (value.isFlag()) {
        writer.Bool(value.flag());
    } else {
        writer.Null();
    }
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : _content(flag) {}
Value::Value(int64_t number) : _content(number) {}
Value::Value(double number) : _content(number) {}
// Without this overload a string literal would turn into a bool, since that built-in conversion is
// preferred to making a string. The pointer must not be null.
Value::Value(const char* text) : _content(std::string(text)) {}
Value::Value(std::string_view text) : _content(std::string(text)) {}
Value::Value(std::string text) : _content(std::move(text)) {}
Value::Value(Array elements) : _content(std::move(elements)) {}
Value::Value(Object members) : _content(std::move(members)) {}

std::optional<Value> Value::parse(std::string_view text) {
    rapidjson::Document document;
    // The iterative parser keeps its stack on the heap, so deeply nested text cannot exhaust the
    // call stack before convert gets to check the depth.
    if (document.Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str()).HasParseError()) return std::nullopt;
    bool tooDeep = false;
    Value value = convert(document, 0, tooDeep);
    if (tooDeep) return std::nullopt;
    return value;
}

std::string Value::toJson() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(*this, writer);
    return {buffer.GetString(), buffer.GetSize()};
}

bool Value::isNull() const {
    return std::holds_alternative<std::monostate>(_content);
}
bool Value::isFlag() const {
    return std::holds_alternative<bool>(_content);
}
bool Value::isInteger() const {
    return std::holds_alternative<int64_t>(_content);
}
bool Value::isFraction() const {
    return std::holds_alternative<double>(_content);
}
bool Value::isText() const {
    return std::holds_alternative<std::string>(_content);
}
bool Value::isArray() const {
    return std::holds_alternative<Array>(_content);
}
bool Value::isObject() const {
    return std::holds_alternative<Object>(_content);
}

bool Value::flag() const {
    return contentOrDefault<bool>(_content);
}
// Does not convert: a fraction of 2.5 reads as 0 here, whereas number() accepts both kinds.
int64_t Value::integer() const {
    return contentOrDefault<int64_t>(_content);
}
double Value::number() const {
    return isInteger() ? static_cast<double>(integer()) : contentOrDefault<double>(_content);
}
const std::string& Value::text() const {
    return contentOrDefault<std::string>(_content);
}
const Array& Value::elements() const {
    return contentOrDefault<Array>(_content);
}
const Object& Value::members() const {
    return contentOrDefault<Object>(_content);
}

// Works on a value of any type, as members() is then empty, so lookups can be chained through
// missing levels. Of duplicate names the first wins. The reference holds only until this value is
// changed or destroyed.
const Value& Value::operator[](std::string_view name) const {
    static const Value kNull;
    for (const Member& member : members()) {
        if (member.name == name) return member.value;
    }
    return kNull;
}

// A value of another type loses its old content here. Appending may move the members, so
// references obtained from them earlier must not be used afterwards.
Value& Value::set(std::string_view name, Value value) {
    if (!isObject()) _content = Object{};
    auto& members = std::get<Object>(_content);
    for (Member& member : members) {
        if (member.name != name) continue;
        member.value = std::move(value);
        return *this;
    }
    members.push_back({std::string(name), std::move(value)});
    return *this;
}

}  // namespace zorvic::service
