// JSON to and from text. This is the only file of the app that sees RapidJSON.

#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <string>

#include "base/json.h"

namespace zorvic {
namespace {

// Makes each value in its final place.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    // With no argument, `add` makes a default JsonValue, which is null.
    bool Null() { return add(); }
    bool Bool(bool value) { return add(value); }
    bool Int(int value) { return add(value); }
    // Widened because an unsigned such as 4000000000 does not fit int.
    bool Uint(unsigned value) { return add(int64_t{value}); }
    bool Int64(int64_t value) { return add(value); }
    bool Uint64(uint64_t value) { return add(value); }
    // Returning false from a handler stops the parser with an error, so no infinite number enters
    // a document.
    bool Double(double value) { return std::isfinite(value) && add(value); }
    bool String(const char* text, size_t length, bool) { return add(std::string(text, length)); }
    bool Key(const char* text, size_t length, bool) {
        // The member starts out as null; the next value at this level fills it through `add`.
        _open.back().members.emplace_back(std::string(text, length));
        return true;
    }

    bool StartObject() {
        // Must come before the sizes are indexed: beyond the depth limit the index would lie
        // outside the array.
        if (!open()) return false;
        // Objects at one depth are mostly records of one kind.
        _open.back().members.reserve(_lastObjectSizes[_open.size() - 1]);
        return true;
    }
    bool StartArray() { return open(); }

    bool EndObject(size_t count) {
        // Remembered per depth: after an object with 12 members, the next one at this depth
        // reserves 12 at once.
        _lastObjectSizes[_open.size() - 1] = count;
        JsonValue::Object& members = _open.back().members;
        // Gives memory back when the guess was far too high: room for 40 with 3 members used is
        // more than 6, so it shrinks.
        if (members.capacity() > 2 * count) members.shrink_to_fit();
        return close(JsonValue::object(std::move(members)));
    }
    bool EndArray(size_t) { return close(JsonValue::array(std::move(_open.back().elements))); }

    // Valid once, after a parse that succeeded; before that there may be no root to move out.
    JsonValue takeRoot() { return std::move(_open.front().elements.front()); }

private:
    // An object has a member by the time that a value comes.
    struct Container {
        JsonValue::Object members;
        JsonValue::Array elements;
    };

    template <class... Content>
    bool add(Content&&... content) {
        auto& [members, elements] = _open.back();
        // No members means an array or the root level, so the value is appended. Otherwise it
        // belongs to the key that came last.
        if (members.empty()) {
            elements.emplace_back(std::forward<Content>(content)...);
        } else {
            members.back().value = JsonValue(std::forward<Content>(content)...);
        }
        return true;
    }

    bool open() {
        _open.emplace_back();
        // The root level is not counted: the 256th nested container makes the size 257 and passes,
        // the 257th is refused.
        return _open.size() - 1 <= JsonValue::kMaxDepth;
    }

    // Taken by value, so the content has been moved out before pop_back destroys the container it
    // came from. The finished value then goes to the level below.
    bool close(JsonValue container) {
        _open.pop_back();
        return add(std::move(container));
    }

    // The first holds the root.
    std::vector<Container> _open = std::vector<Container>(1);
    // Indexed by depth, from 1 for an outermost object up to kMaxDepth, hence the extra slot.
    std::array<size_t, JsonValue::kMaxDepth + 1> _lastObjectSizes{};
};

}  // namespace

// Visits a value with one overload per variant alternative; arrays and objects come back through
// `write` for their children, so the call depth follows the nesting.
struct JsonTextWriter {
    void write(const JsonValue& value) { std::visit(*this, value._data); }

    void operator()(std::monostate) { out.Null(); }
    void operator()(bool value) { out.Bool(value); }
    void operator()(int64_t value) { out.Int64(value); }
    void operator()(uint64_t value) { out.Uint64(value); }
    // JSON has no form for NaN or infinity, and null keeps the text valid.
    void operator()(double value) { std::isfinite(value) ? out.Double(value) : out.Null(); }
    void operator()(const std::string& text) { out.String(text.data(), text.size()); }

    void operator()(const JsonValue::Array& elements) {
        out.StartArray();
        for (const JsonValue& element : elements) write(element);
        out.EndArray();
    }

    void operator()(const JsonValue::Object& members) {
        out.StartObject();
        for (const JsonMember& member : members) {
            out.Key(member.name.data(), member.name.size());
            write(member.value);
        }
        out.EndObject();
    }

    // Declared before `out`, which is constructed with a reference to it.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> out{buffer};
};

std::string Json::toString() const {
    JsonTextWriter writer;
    writer.write(*_value);
    return {writer.buffer.GetString(), writer.buffer.GetSize()};
}

std::optional<JsonValue> JsonValue::parse(std::string_view text) {
    // Reading up to a terminating NUL spares the bounds check on every character that a stream over a span makes.
    const std::string terminated(text);
    rapidjson::StringStream stream(terminated.c_str());
    TreeBuilder builder;
    // The iterative parser keeps its state off the call stack, so deep input meets the builder's
    // depth limit instead of overflowing. Anything but white space after the root is an error as
    // well.
    if (rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(stream, builder).IsError()) return std::nullopt;
    return builder.takeRoot();
}

JsonValue JsonValue::parseOrNull(std::string_view text) {
    // A broken text and the text "null" look alike here; `parse` tells them apart.
    return parse(text).value_or(JsonValue());
}

}  // namespace zorvic
