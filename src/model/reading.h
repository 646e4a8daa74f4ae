#pragma once

// The forms in which the service sends values, beyond those that Json reads itself. Each `read` function stores the
// member when it has that form and says whether it did. Any thread.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "model/filter.h"

namespace zorvic::ZorvicStructs {

// A 32-bit integer or a fraction.
bool readNumber(Json json, std::string_view name, float& field);
// A text, as the integer that it starts with.
bool readNumericText(Json json, std::string_view name, int& field);
bool readIntOrNumericText(Json json, std::string_view name, int& field);
// An integer, as its decimal text.
bool readIntAsText(Json json, std::string_view name, std::string& field);
// An integer that is 0 for false.
bool readIntAsFlag(Json json, std::string_view name, bool& field);
// "difficulty" on the service's five-step scale.
bool readDifficulty(Json json, FilterDifficult& field);
// "post_date" as a date-time text.
bool readPostDate(Json json, int& field);

// The array's integers; other elements are skipped.
std::vector<int> integers(Json array);
std::vector<std::string> integersAsTexts(Json array);

// An array's elements or an object's values: the service sends some lists either way.
std::vector<Json> valuesOf(Json container);

// The place of a text in a table of codes, counted from `first`; `fallback` when it is not there.
template <class Code>
Code codeOf(std::span<const std::string_view> table, std::string_view text, Code first, Code fallback) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] == text) return static_cast<Code>(static_cast<size_t>(first) + i);
    }
    return fallback;
}

// Unlike Json::map, this skips nothing: an element that is no object gives a default record.
template <class Reader>
auto mapEvery(Json array, Reader reader) {
    std::vector<std::invoke_result_t<Reader, Json>> records;
    records.reserve(array.elements().size());
    for (Json element : array.elements()) records.push_back(reader(element));
    return records;
}

// The object's values that are objects themselves, in document order.
template <class Reader>
auto mapMembers(Json object, Reader reader) {
    std::vector<std::invoke_result_t<Reader, Json>> records;
    for (const JsonMember& member : object.members()) {
        if (member.value.view().isObject()) records.push_back(reader(member.value.view()));
    }
    return records;
}

}  // namespace zorvic::ZorvicStructs
