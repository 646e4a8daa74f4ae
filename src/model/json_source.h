#pragma once

// The argument of a reader that takes a parsed value and JSON text alike. Readers never fail and keep no state: what is
// missing or of another type leaves a field's default, and they run on any thread.

#include <string>
#include <string_view>

#include "base/json.h"

namespace zorvic::ZorvicStructs {

// Borrows a parsed value, or owns the document of a text. Text that does not parse reads as null.
class JsonSource : public Json {
public:
    JsonSource(Json value) : Json(value) {}
    JsonSource(const JsonValue& value) : Json(value) {}
    JsonSource(const char* text) { parse(text); }
    JsonSource(const std::string& text) { parse(text); }
    JsonSource(const JsonSource&) = delete;
    JsonSource& operator=(const JsonSource&) = delete;

private:
    void parse(std::string_view text) {
        _document = JsonValue::parseOrNull(text);
        Json::operator=(_document);
    }

    JsonValue _document;
};

}  // namespace zorvic::ZorvicStructs
