/*
 * Brings the several forms in which a JSON value may arrive down to one C++ type. The
 * single-member readers try a form, convert the value and report success, so callers can chain
 * them with || and keep their default when each form fails. The list helpers flatten arrays, or
 * objects used as lists, into vectors.
 */
#include "model/reading.h"

#include "base/text/convert.h"
#include "model/sync_info.h"

namespace zorvic::ZorvicStructs {

bool readNumber(Json json, std::string_view name, float& field) {
    int whole = 0;
    // The integer form is tried first: 50 is converted to 50.0, while 33.5 fails here and goes to
    // the float read.
    if (!json.read(name, whole)) return json.read(name, field);
    field = static_cast<float>(whole);
    return true;
}

bool readNumericText(Json json, std::string_view name, int& field) {
    std::string text;
    if (!json.read(name, text)) return false;
    field = ZorvicStringUtils::leadingInt(text);
    return true;
}

bool readIntOrNumericText(Json json, std::string_view name, int& field) {
    // The text is looked at only when the integer read fails, so 12 and "12" both give 12.
    return json.read(name, field) || readNumericText(json, name, field);
}

bool readIntAsText(Json json, std::string_view name, std::string& field) {
    int number = 0;
    if (!json.read(name, number)) return false;
    field = std::to_string(number);
    return true;
}

bool readIntAsFlag(Json json, std::string_view name, bool& field) {
    int number = 0;
    if (!json.read(name, number)) return false;
    field = number != 0;
    return true;
}

bool readDifficulty(Json json, FilterDifficult& field) {
    int difficulty = 0;
    if (!json.read("difficulty", difficulty)) return false;
    field = convertDifficult(difficulty);
    return true;
}

bool readPostDate(Json json, int& field) {
    std::string dateTime;
    if (!json.read("post_date", dateTime)) return false;
    field = convertTimestamp(dateTime);
    return true;
}

std::vector<int> integers(Json array) {
    std::vector<int> numbers;
    for (Json element : array.elements()) {
        // A skipped element leaves no gap, so positions may shift: [1, "a", 3] gives 1 and 3.
        if (element.isInt()) numbers.push_back(element.asInt());
    }
    return numbers;
}

std::vector<std::string> integersAsTexts(Json array) {
    std::vector<std::string> texts;
    for (int number : integers(array)) texts.push_back(std::to_string(number));
    return texts;
}

std::vector<Json> valuesOf(Json container) {
    // An array fills the list here and an object in the loop below, so the container's type needs
    // no test. The object's keys are dropped.
    std::vector<Json> values(container.elements().begin(), container.elements().end());
    for (const JsonMember& member : container.members()) values.emplace_back(member.value);
    return values;
}

}  // namespace zorvic::ZorvicStructs
