#pragma once

#include <functional>
#include <string>

#include "engine/widgets/layout.h"
#include "model/filter.h"

namespace zorvic {

class APIManager;
class FilterSheet;
class Label;

// The bar over a catalogue: the filter button with its badge and the sort button, which become "reset" and "apply"
// while the sheet is open. The dictionary's has an edit mode in place of a filter. The filter itself lives in the
// manager. Its parts are named "filter", "filter_count", "sort", "reset", "apply", "edit", "cancel" and "delete".
// UI thread.
class FilterPanel : public Layout {
public:
    enum PanelType { NONE, VIDEO, GRAMMAR, TRANSLATES, PODCASTS, DICTIONARY, BOOKS, DIALOGUES };

    // The manager outlives the panel.
    static FilterPanel* create(APIManager* manager);
    bool init(APIManager* manager);

    // Shows the manager's sort order and the number of its filters.
    void updateFilterAndSortIcons();
    bool isFilterChanged() const;
    // Closes the sheet without filter_callback.
    void externalCloseFilterConfig();
    // As a tap on "cancel" does.
    void externalCloseEditMode();

    // The sheet was closed with another filter than it was opened with.
    std::function<void()> filter_callback = [] {};
    // Hears every event of the sort button.
    TouchCallback sort_callback = [](Widget*, TouchEvent) {};
    // Says whether the edit mode may begin.
    std::function<bool()> edit_callback = [] { return true; };
    std::function<void()> edit_cancel_callback = [] {};
    // The edit mode goes on.
    std::function<void()> edit_delete_callback = [] {};

private:
    using Layout::init;

    void initUI(APIManager* catalogueManager);
    void initEditButtons();
    void initFilterButtons();
    Layout* addButton(const std::string& name, float x, const std::string& icon, const std::string& title,
                      float iconScale);
    static void updateIconTitle(Layout* button, const std::string& icon, const std::string& title, float iconScale);
    void showSheetButtons(bool isOpen);
    void showEditButtons(bool isEditing);

    // Whether the screen, not the learner, has chosen the category.
    bool isCategoryFixed() const;
    int countFilters() const;

    void filter();
    void reset();
    void apply();
    FilterSheet* initFilterConfig(Size size);
    void closeFilterConfig();

    PanelType panelType = NONE;
    // Those that the type does not use stay null.
    Layout* filterButton = nullptr;
    Layout* sortButton = nullptr;
    Layout* editButton = nullptr;
    Layout* resetButton = nullptr;
    Layout* applyButton = nullptr;
    Layout* cancelButton = nullptr;
    Layout* deleteButton = nullptr;
    Node* countBadge = nullptr;
    Label* countLabel = nullptr;
    // On its backdrop; null once it has begun to close.
    FilterSheet* _sheet = nullptr;
    ZorvicStructs::FilterState openedState;
    APIManager* manager = nullptr;
};

}  // namespace zorvic
