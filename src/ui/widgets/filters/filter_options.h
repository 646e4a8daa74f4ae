#pragma once

// What each kind of catalogue offers to filter and to sort by. UI thread.

#include <string>
#include <vector>

#include "ui/widgets/filters/filter_panel.h"

namespace zorvic::FilterOptions {

struct Option {
    // A picture, or the id of the user whose photo stands for it.
    std::string icon;
    std::string title;
    // As the manager keeps it; the number of an accent or a difficulty in decimal.
    std::string value;
};
using List = std::vector<Option>;

// The teachers of the grammar catalogue, the categories of the others. This and the next may be empty.
List topics(FilterPanel::PanelType type);
List accents(FilterPanel::PanelType type);
List difficulties();

struct Sort {
    ZorvicStructs::FilterSort order;
    const char* captionKey;
    const char* icon;
};

// The rows of the sort popup.
std::vector<Sort> offeredSorts(const APIManager& manager);
// What the sort button shows.
Sort currentSort(const APIManager& manager);

}  // namespace zorvic::FilterOptions
