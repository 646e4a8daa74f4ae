// The service's own JSON value, which replies are built from and request bodies are read into.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvic::service {

class Value;
struct Member;
using Array = std::vector<Value>;
using Object = std::vector<Member>;

/// Built like the format reads: `Object{{"id", 5}, {"tags", Array{"a", "b"}}}`. Members keep their order. Reading a
/// value as another type than it has gives zero or empty.
class Value {
public:
    Value();
    Value(bool flag);
    Value(int64_t number);
    template <std::integral Integer>
    Value(Integer number) : Value(static_cast<int64_t>(number)) {}
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Array elements);
    Value(Object members);

    /// Nothing for text that is not JSON or is nested unreasonably deep.
    static std::optional<Value> parse(std::string_view text);
    std::string toJson() const;

    bool isNull() const;
    bool isFlag() const;
    bool isInteger() const;
    bool isFraction() const;
    bool isText() const;
    bool isArray() const;
    bool isObject() const;

    bool flag() const;
    int64_t integer() const;
    /// The value of an integer or a fraction.
    double number() const;
    const std::string& text() const;
    const Array& elements() const;
    const Object& members() const;

    /// The member of that name, or null.
    const Value& operator[](std::string_view name) const;
    /// Replaces or appends a member; a value that is not an object becomes one first.
    Value& set(std::string_view name, Value value);

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _content;
};

struct Member {
    std::string name;
    Value value;
};

}  // namespace zorvic::service
