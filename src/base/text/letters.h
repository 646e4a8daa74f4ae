#pragma once

// Case and letter tests for the two alphabets that the app teaches in: Latin A to Z and the 33 Russian letters. All
// other characters are left as they are. Any thread.

#include <string>
#include <string_view>

namespace zorvic::ZorvicStringUtils {

std::wstring toUpper(std::wstring_view text);
std::wstring toLower(std::wstring_view text);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
// The first character as a capital, the rest unchanged.
std::string capitalize(std::string_view text);

bool isRussianLetterExist(std::string_view text);
bool isEnglishLetterExist(std::string_view text);
// True for an empty text.
bool isOnlyDigits(std::string_view text);

}  // namespace zorvic::ZorvicStringUtils

namespace zorvic::Utils {

// Whether the text holds a Latin letter.
bool isAnyLetterExist(std::string_view text);

}  // namespace zorvic::Utils
