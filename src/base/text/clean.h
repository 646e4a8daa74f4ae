#pragma once

// Filters that make a learner's answer and the model answer comparable. Any thread.

#include <string>
#include <string_view>

namespace zorvic::ZorvicStringUtils {

// Without ! " , . : ? and with A to Z in lower case.
std::string clearString(std::string_view text);
// Without spaces, "&nbsp;" and no-break spaces.
std::string clearSpaces(std::string_view text);
// Without any character of `set`.
std::string clearOf(std::string_view text, std::string_view set);
// Runs of spaces become one and the outer ones go; "&nbsp;" goes after that, so the spaces around it stay.
std::string removeExtraSpaces(std::string_view text);
void removeEndSpaces(std::string& text);
// From the first letter, of any alphabet, to the last.
std::string replaceFirstLastNonAlpha(std::string_view text);
// Only a to z; capitals are dropped too.
std::string getOnlyLetters(std::string_view text);

}  // namespace zorvic::ZorvicStringUtils

// Each of these keeps the Latin letters, in lower case, and what it names.
namespace zorvic::Utils {

// Spaces, no-break spaces, apostrophes and hyphens.
std::string getLetterOnlyString(std::string_view text);
// Digits, spaces, apostrophes and hyphens. A lone en dash gives a hyphen.
std::string clearString(std::string_view text);
// Spaces and apostrophes.
std::string getLetterAndSpacesOnlyString(std::string_view text);
// One space between words.
std::string clearStringFromSymbols(std::string_view text);

}  // namespace zorvic::Utils
