#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/filter.h"
#include "ui/navigation/popups/qv_base_popup_with_triangle.h"

namespace zorvic {

// The options that drop down from a cell of the filter sheet. They scroll where the screen is too short for them.
class FilterPopup : public QVBasePopupWithTriangle {
public:
    enum class RowType { Icon, Difficulty };

    struct ButtonConfig {
        std::string title;
        // A picture, the id of a user whose photo is shown, or nothing.
        std::string icon{};
        ZorvicStructs::FilterDifficult difficult{};
        // Not run for the selected row.
        std::function<void()> callback = [] {};
        bool selected = false;
        bool isLast = false;
        RowType type = RowType::Icon;
    };

    // The point is in world space.
    static FilterPopup* create(Vec2 point, std::vector<ButtonConfig> configs);
    bool init(Vec2 point, std::vector<ButtonConfig> configs);

private:
    using QVBasePopupWithTriangle::init;
    void showContent() override;
    Size listSize() const;
    Widget* createButton(const ButtonConfig& config);

    std::vector<ButtonConfig> buttons;
};

}  // namespace zorvic
