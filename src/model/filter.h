#pragma once

// A catalogue's filter and its codes. The numbers are stored in the settings, so they never change.

#include <string>

namespace zorvic::ZorvicStructs {

enum class FilterAccent { None, British, American, Australian, Irish, Other };
enum class FilterDifficult { Any, Easy, Medium, Hard };
enum class FilterHide { None, Completed };
enum class FilterSort {
    RatingDescending,
    RatingAscending,
    DateAscending,
    DateDescending,
    AlphabetAscending,
    AlphabetDescending
};

struct FilterState {
    int catalog = 0;
    FilterAccent accent = FilterAccent::None;
    FilterDifficult difficult = FilterDifficult::Any;
    FilterHide hide = FilterHide::None;
    FilterSort sort = FilterSort::RatingDescending;
    std::string category;
    std::string teacher;

    bool operator==(const FilterState&) const = default;
};

// British is read from "en" and "uk", and written as "en".
FilterAccent convertAccent(const std::string& code);
std::string convertAccent(FilterAccent accent);
// From the service's five steps; anything off that scale is easy.
FilterDifficult convertDifficult(int difficulty);

}  // namespace zorvic::ZorvicStructs
