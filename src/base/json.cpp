/*
 * Implements the read-only view and the owning value that it points into. A view is a single
 * pointer: type tests look at the variant behind it, and a lookup that fails returns a view of one
 * shared null, so the next lookup still has something to ask. Changes go through the owning value,
 * where `set` and `push` rely on editMembers and editElements to provide the right container.
 * Integers are held as int64_t wherever they fit, and the type tests count on that.
 */
#include "base/json.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zorvic {
namespace {

// Made once and never destroyed, so views of it stay valid even during exit. Its address is also
// the mark of a missing member, which `has` tests for.
const JsonValue& nullValue() {
    static const auto* const null = new JsonValue;
    return *null;
}

// Callers pass the converted value even when the type test failed; it is then just the fallback
// and is dropped, so the field keeps what it held.
template <class Field, class Value>
bool storeIf(bool passes, Field& field, Value value) {
    if (passes) field = static_cast<Field>(std::move(value));
    return passes;
}

}  // namespace

Json::Json() : _value(&nullValue()) {}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(_value->_data);
}
bool Json::isBool() const {
    return std::holds_alternative<bool>(_value->_data);
}
bool Json::isInt() const {
    // 3000000000 is an int64_t but does not fit int, so isInt is false and asInt gives the
    // fallback rather than a truncated number.
    return isInt64() && std::in_range<int>(asInt64());
}
bool Json::isInt64() const {
    return std::holds_alternative<int64_t>(_value->_data);
}
bool Json::isFraction() const {
    return std::holds_alternative<double>(_value->_data);
}
bool Json::isNumber() const {
    return isInt64() || isFraction() || std::holds_alternative<uint64_t>(_value->_data);
}
bool Json::isString() const {
    return std::holds_alternative<std::string>(_value->_data);
}
bool Json::isArray() const {
    return std::holds_alternative<JsonValue::Array>(_value->_data);
}
bool Json::isObject() const {
    return std::holds_alternative<JsonValue::Object>(_value->_data);
}

bool Json::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(_value->_data) : fallback;
}
int Json::asInt(int fallback) const {
    return isInt() ? static_cast<int>(asInt64()) : fallback;
}
int64_t Json::asInt64(int64_t fallback) const {
    return isInt64() ? std::get<int64_t>(_value->_data) : fallback;
}
double Json::asFraction(double fallback) const {
    return isFraction() ? std::get<double>(_value->_data) : fallback;
}

double Json::asNumber(double fallback) const {
    // Integers above the int64_t range sit in their own alternative, which isInt64 does not
    // report. As a double they may be rounded.
    if (const auto* huge = std::get_if<uint64_t>(&_value->_data)) return static_cast<double>(*huge);
    return isInt64() ? static_cast<double>(asInt64()) : asFraction(fallback);
}

std::string Json::asString(std::string_view fallback) const {
    const auto* text = std::get_if<std::string>(&_value->_data);
    return text ? std::string(text->c_str()) : std::string(fallback);
}

Json Json::operator[](std::string_view name) const {
    // A linear scan, and the first of several equal names wins. For anything but an object the
    // span is empty and the result is null.
    for (const JsonMember& member : members()) {
        if (member.name == name) return member.value;
    }
    return {};
}

Json Json::at(size_t index) const {
    return index < elements().size() ? Json(elements()[index]) : Json();
}
bool Json::has(std::string_view name) const {
    // Compares addresses, not content: a member that is present with the value null still counts
    // as there.
    return (*this)[name]._value != &nullValue();
}

std::span<const JsonValue> Json::elements() const {
    if (const auto* array = std::get_if<JsonValue::Array>(&_value->_data)) return *array;
    return {};
}

std::span<const JsonMember> Json::members() const {
    if (const auto* object = std::get_if<JsonValue::Object>(&_value->_data)) return *object;
    return {};
}

size_t Json::size() const {
    // At least one of the two spans is empty, so the sum is the count of whichever container this
    // is, and 0 for a string or number.
    return elements().size() + members().size();
}

bool Json::read(std::string_view name, bool& field) const {
    const Json member = (*this)[name];
    return storeIf(member.isBool(), field, member.asBool());
}

bool Json::read(std::string_view name, int& field) const {
    const Json member = (*this)[name];
    return storeIf(member.isInt(), field, member.asInt());
}

bool Json::read(std::string_view name, int64_t& field) const {
    const Json member = (*this)[name];
    return storeIf(member.isInt64(), field, member.asInt64());
}

bool Json::read(std::string_view name, float& field) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    const Json member = (*this)[name];
    // Converting a double outside float's range is undefined, so it is clamped first: 1e300 is
    // stored as the largest float.
    return storeIf(member.isFraction(), field, std::clamp(member.asFraction(), -kLargest, kLargest));
}

bool Json::read(std::string_view name, double& field) const {
    const Json member = (*this)[name];
    return storeIf(member.isFraction(), field, member.asFraction());
}

bool Json::read(std::string_view name, std::string& field) const {
    const Json member = (*this)[name];
    return storeIf(member.isString(), field, member.asString());
}

std::vector<std::string> Json::strings() const {
    std::vector<std::string> texts;
    for (Json element : elements()) {
        if (element.isString()) texts.push_back(element.asString());
    }
    return texts;
}

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool value) : _data(value) {}
// Widened, so that the variant needs no alternative for int and isInt can test the range of an
// int64_t.
JsonValue::JsonValue(int value) : _data(int64_t{value}) {}
JsonValue::JsonValue(int64_t value) : _data(value) {}
JsonValue::JsonValue(uint64_t value) : _data(value) {
    // Keeps uint64_t for values above the int64_t range only. Without this, a 5 passed as uint64_t
    // would not be found by asInt64.
    if (std::in_range<int64_t>(value)) _data = static_cast<int64_t>(value);
}
JsonValue::JsonValue(double value) : _data(value) {}
// Without this overload a string literal would turn into a bool, since the language prefers that
// conversion to building a std::string.
JsonValue::JsonValue(const char* value) : _data(std::string(value)) {}
JsonValue::JsonValue(std::string value) : _data(std::move(value)) {}
JsonValue::JsonValue(Json value) : JsonValue(*value._value) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue JsonValue::array(Array elements) {
    JsonValue value;
    value._data = std::move(elements);
    return value;
}

JsonValue JsonValue::object() {
    return object({});
}

JsonValue JsonValue::object(Object members) {
    JsonValue value;
    value._data = std::move(members);
    return value;
}

// The returned reference points into the member vector, so it holds only until a later append or
// erase moves the members.
JsonValue& JsonValue::set(std::string_view name, JsonValue value) {
    if (JsonValue* existing = find(name)) return *existing = std::move(value);
    return editMembers().emplace_back(JsonMember{std::string(name), std::move(value)}).value;
}

JsonValue* JsonValue::find(std::string_view name) {
    // Tested first because editMembers would replace a value of another type by an empty object,
    // and a mere search must not change anything.
    if (!view().isObject()) return nullptr;
    const auto found = std::ranges::find(editMembers(), name, &JsonMember::name);
    return found == editMembers().end() ? nullptr : &found->value;
}

// Removes all members of that name, unlike `set` and `find`, which touch the first. The type test
// keeps a value that is no object as it is.
bool JsonValue::erase(std::string_view name) {
    return view().isObject() &&
           std::erase_if(editMembers(), [name](const JsonMember& member) { return member.name == name; }) > 0;
}

JsonValue& JsonValue::push(JsonValue value) {
    return editElements().emplace_back(std::move(value));
}

JsonValue::Array& JsonValue::editElements() {
    // The emplace destroys content of another type, so references into the old content end here.
    return view().isArray() ? std::get<Array>(_data) : _data.emplace<Array>();
}

JsonValue::Object& JsonValue::editMembers() {
    return view().isObject() ? std::get<Object>(_data) : _data.emplace<Object>();
}

}  // namespace zorvic
