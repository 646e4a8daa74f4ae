/*
 * Converts between UTF-8 and wide strings by way of UTF-32, and measures how far two wide texts
 * differ with a single row of the distance table.
 */
#include "base/text/wide.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "base/utf8.h"

namespace zorvic::ZorvicStringUtils {

// The conversions copy element by element, so a wchar_t must be able to hold a whole code point.
static_assert(sizeof(wchar_t) == sizeof(char32_t));

std::wstring string2wstring(std::string_view text) {
    const std::u32string decoded = utf8::decode(text);
    return {decoded.begin(), decoded.end()};
}

std::string wstring2string(std::wstring_view text) {
    return utf8::encode(std::u32string(text.begin(), text.end()));
}

int LevenshteinDistance(std::wstring_view a, std::wstring_view b) {
    // The row is as long as the shorter text, which saves memory; the distance is the same either
    // way round.
    if (b.size() < a.size()) std::swap(a, b);
    std::vector<int> row(a.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const wchar_t character : b) {
        int diagonal = row[0]++;
        for (size_t j = 1; j < row.size(); ++j) {
            // On a mismatch the cheapest neighbour plus one: "cat" against "cut" ends at 1.
            const int cost = a[j - 1] == character ? diagonal : 1 + std::min({diagonal, row[j - 1], row[j]});
            diagonal = std::exchange(row[j], cost);
        }
    }
    return row.back();
}

}  // namespace zorvic::ZorvicStringUtils
