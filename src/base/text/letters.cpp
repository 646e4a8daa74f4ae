/*
 * Changes case by mapping characters one for one, and tests for letters and digits. Case is
 * changed on wide strings, because a Russian letter takes two bytes in UTF-8; the UTF-8 overloads
 * convert there and back. Latin letters and digits are tested on the bytes directly.
 */
#include "base/text/letters.h"

#include <algorithm>

#include "base/text/ascii.h"
#include "base/text/wide.h"

namespace zorvic::ZorvicStringUtils {
namespace {

wchar_t lowerCase(wchar_t c) {
    // The capitals and the small letters are two runs in the same order, so a fixed distance
    // converts between them. Ё and ё lie outside both runs and need their own case.
    if (c >= L'А' && c <= L'Я') return c - L'А' + L'а';
    return c == L'Ё' ? L'ё' : ascii::toLower(c);
}

wchar_t upperCase(wchar_t c) {
    if (c >= L'а' && c <= L'я') return c - L'а' + L'А';
    return c == L'ё' ? L'Ё' : ascii::toUpper(c);
}

bool isRussianLetter(wchar_t c) {
    // One range covers both cases, as а directly follows Я.
    return (c >= L'А' && c <= L'я') || c == L'Ё' || c == L'ё';
}

std::wstring mapped(std::wstring_view text, wchar_t (*map)(wchar_t)) {
    std::wstring result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

}  // namespace

std::wstring toUpper(std::wstring_view text) {
    return mapped(text, upperCase);
}

std::wstring toLower(std::wstring_view text) {
    return mapped(text, lowerCase);
}

std::string toUpper(std::string_view text) {
    return wstring2string(toUpper(string2wstring(text)));
}

std::string toLower(std::string_view text) {
    return wstring2string(toLower(string2wstring(text)));
}

std::string capitalize(std::string_view text) {
    std::wstring wide = string2wstring(text);
    // front() on an empty string is undefined.
    if (!wide.empty()) wide.front() = upperCase(wide.front());
    return wstring2string(wide);
}

bool isRussianLetterExist(std::string_view text) {
    return std::ranges::any_of(string2wstring(text), isRussianLetter);
}

bool isEnglishLetterExist(std::string_view text) {
    return std::ranges::any_of(text, ascii::isLetter);
}

bool isOnlyDigits(std::string_view text) {
    return std::ranges::all_of(text, ascii::isDigit);
}

}  // namespace zorvic::ZorvicStringUtils

namespace zorvic::Utils {

bool isAnyLetterExist(std::string_view text) {
    return ZorvicStringUtils::isEnglishLetterExist(text);
}

}  // namespace zorvic::Utils
