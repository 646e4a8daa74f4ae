#pragma once

#include "ui/widgets/filters/filter_options.h"
#include "ui/widgets/filters/filter_popup.h"

namespace zorvic {

// The white sheet under the filter panel: a cell for each kind of option, over the row that hides what is completed.
// Each choice goes straight into the manager. Its parts are named "filter_topic", "filter_difficulty", "filter_accent"
// and "filter_hide". UI thread.
class FilterSheet : public Layout {
public:
    static FilterSheet* create(Size size, FilterPanel::PanelType type, APIManager* manager);
    bool init(Size size, FilterPanel::PanelType type, APIManager* manager);

    // Builds the content anew from the manager's filter.
    void initFilterConfigContent();

private:
    // One kind of option.
    struct Choice {
        std::string name;
        FilterOptions::List options;
        std::string current;
        std::function<void(const std::string& value)> store;
        FilterPopup::RowType type = FilterPopup::RowType::Icon;
    };

    using Layout::init;
    std::vector<Choice> choices() const;
    Widget* createConfigBtn(Size size, const Choice& choice);
    void openPopup(const Choice& choice, Vec2 point);
    Widget* createHideRow();

    FilterPanel::PanelType _type = FilterPanel::NONE;
    APIManager* _manager = nullptr;
};

}  // namespace zorvic
