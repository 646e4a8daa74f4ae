/*
 * Filters text for two namespaces, either dropping the characters of a set or keeping only those
 * listed. Where characters beyond ASCII matter, the text is widened first, so that one is tested
 * as a whole and not byte by byte, and then turned back. The keeping filters share keepLatinAnd,
 * which also lowers the letters.
 */
#include "base/text/clean.h"

#include <utf8proc.h>

#include <algorithm>

#include "base/text/ascii.h"
#include "base/text/replace.h"
#include "base/text/split.h"
#include "base/text/wide.h"

namespace zorvic::ZorvicStringUtils {
namespace {

bool isLetter(wchar_t c) {
    const utf8proc_category_t category = utf8proc_category(c);
    // The letter categories follow each other in utf8proc's enumeration, so this range takes
    // letters of any script, not just Latin.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

std::string withSingleSpaces(const std::string& text) {
    std::vector<std::string> words = getStringPartedBySpaces(text);
    // Empty words would each bring a separator of their own into the joined text.
    std::erase(words, "");
    return join(words, " ");
}

std::string keepLatinAnd(std::string_view text, std::wstring_view others) {
    std::wstring kept;
    for (const wchar_t c : string2wstring(text)) {
        // Accented letters are dropped unless listed: "Né 5" with only a space listed gives "n ".
        if (ascii::isLetter(c) || others.find(c) != others.npos) kept += ascii::toLower(c);
    }
    return wstring2string(kept);
}

}  // namespace

std::string clearString(std::string_view text) {
    std::string result = clearOf(text, "!\",.:?");
    // Works on single bytes, which leaves UTF-8 sequences intact because only A to Z change.
    std::ranges::transform(result, result.begin(), ascii::toLower<char>);
    return result;
}

std::string clearSpaces(std::string_view text) {
    std::string result = clearOf(text, " ");
    replaceAll(result, "&nbsp;", "");
    // The no-break space takes two bytes in UTF-8; clearOf matches it as one character.
    return clearOf(result, "\u00A0");
}

std::string clearOf(std::string_view text, std::string_view set) {
    const std::wstring unwanted = string2wstring(set);
    std::wstring wide = string2wstring(text);
    std::erase_if(wide, [&](wchar_t c) { return unwanted.find(c) != unwanted.npos; });
    return wstring2string(wide);
}

std::string removeExtraSpaces(std::string_view text) {
    std::string result = withSingleSpaces(std::string(text));
    replaceEach(result, "&nbsp;", "");
    return result;
}

void removeEndSpaces(std::string& text) {
    while (text.ends_with(' ')) text.pop_back();
}

// Trims both ends up to the outermost letters and leaves the inside alone: "(don't!)" gives
// "don't", and a text without letters gives an empty one.
std::string replaceFirstLastNonAlpha(std::string_view text) {
    const std::wstring wide = string2wstring(text);
    std::wstring_view rest = wide;
    while (!rest.empty() && !isLetter(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && !isLetter(rest.back())) rest.remove_suffix(1);
    return wstring2string(rest);
}

std::string getOnlyLetters(std::string_view text) {
    std::string result(text);
    // Keeps a to z alone, so capitals go as well: "Tea 2" gives "ea".
    std::erase_if(result, [](char c) { return !ascii::isLower(c); });
    return result;
}

}  // namespace zorvic::ZorvicStringUtils

namespace zorvic::Utils {

using ZorvicStringUtils::keepLatinAnd;

std::string getLetterOnlyString(std::string_view text) {
    return keepLatinAnd(text, L" \u00A0'-");
}

std::string clearString(std::string_view text) {
    // Only a text that is nothing but an en dash becomes a hyphen; inside a longer text the dash
    // is dropped.
    return text == "\u2013" ? "-" : keepLatinAnd(text, L"0123456789 '-");
}

std::string getLetterAndSpacesOnlyString(std::string_view text) {
    return keepLatinAnd(text, L" '");
}

std::string clearStringFromSymbols(std::string_view text) {
    // Filtering comes first because a dropped symbol can leave two spaces together: "a & b"
    // becomes "a  b", then "a b".
    return ZorvicStringUtils::withSingleSpaces(keepLatinAnd(text, L" "));
}

}  // namespace zorvic::Utils
