/*
 * Converts accents and difficulty between the service's codes and the filter's enums.
 */
#include "model/filter.h"

#include "model/reading.h"

namespace zorvic::ZorvicStructs {
namespace {

// The position is the numeric value of FilterAccent, so the order must follow the enum. Other has
// no entry here and is written as an empty text.
constexpr std::string_view kAccentCodes[] = {"", "en", "us", "au", "ir"};

}  // namespace

FilterAccent convertAccent(const std::string& code) {
    // "uk" is handled apart because the table has room for one code per accent, and British
    // already uses "en".
    return code == "uk" ? FilterAccent::British : codeOf(kAccentCodes, code, FilterAccent::None, FilterAccent::None);
}

std::string convertAccent(FilterAccent accent) {
    const auto index = static_cast<size_t>(accent);
    return std::string(index < std::size(kAccentCodes) ? kAccentCodes[index] : "");
}

FilterDifficult convertDifficult(int difficulty) {
    if (difficulty == 3) return FilterDifficult::Medium;
    return difficulty == 4 || difficulty == 5 ? FilterDifficult::Hard : FilterDifficult::Easy;
}

}  // namespace zorvic::ZorvicStructs
