// JSON to and from text. This is the only file of the app that sees RapidJSON.

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

#include "base/json.h"

namespace zorvic {
namespace {

class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    bool Null() { return add({}); }
    bool Bool(bool value) { return add(value); }
    bool Int(int value) { return add(value); }
    bool Uint(unsigned value) { return add(int64_t{value}); }
    bool Int64(int64_t value) { return add(value); }
    bool Uint64(uint64_t value) { return add(value); }
    bool Double(double value) { return std::isfinite(value) && add(value); }
    bool String(const char* text, size_t length, bool) { return add(std::string(text, length)); }
    bool Key(const char* text, size_t length, bool) {
        _names.emplace_back(text, length);
        return true;
    }
    bool StartObject() { return ++_depth <= JsonValue::kMaxDepth; }
    bool StartArray() { return ++_depth <= JsonValue::kMaxDepth; }

    bool EndObject(size_t count) {
        JsonValue::Object members;
        members.reserve(count);
        for (size_t left = count; left > 0; --left) {
            members.push_back({std::move(*(_names.end() - left)), std::move(*(_values.end() - left))});
        }
        _names.resize(_names.size() - count);
        return close(count, JsonValue::object(std::move(members)));
    }

    bool EndArray(size_t count) {
        const auto end = std::make_move_iterator(_values.end());
        return close(count, JsonValue::array(JsonValue::Array(end - count, end)));
    }

    JsonValue takeRoot() { return std::move(_values.back()); }

private:
    bool add(JsonValue value) {
        _values.push_back(std::move(value));
        return true;
    }

    bool close(size_t count, JsonValue container) {
        --_depth;
        _values.resize(_values.size() - count);
        return add(std::move(container));
    }

    std::vector<JsonValue> _values;
    std::vector<std::string> _names;
    size_t _depth = 0;
};

}  // namespace

struct JsonTextWriter {
    void write(const JsonValue& value) { std::visit(*this, value._data); }

    void operator()(std::monostate) { out.Null(); }
    void operator()(bool value) { out.Bool(value); }
    void operator()(int64_t value) { out.Int64(value); }
    void operator()(uint64_t value) { out.Uint64(value); }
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

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> out{buffer};
};

std::string Json::toString() const {
    JsonTextWriter writer;
    writer.write(*_value);
    return {writer.buffer.GetString(), writer.buffer.GetSize()};
}

std::optional<JsonValue> JsonValue::parse(std::string_view text) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    TreeBuilder builder;
    if (rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(stream, builder).IsError()) return std::nullopt;
    return builder.takeRoot();
}

JsonValue JsonValue::parseOrNull(std::string_view text) {
    return parse(text).value_or(JsonValue());
}

}  // namespace zorvic
