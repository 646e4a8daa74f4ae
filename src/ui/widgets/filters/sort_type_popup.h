#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/navigation/popups/qv_base_popup_with_triangle.h"

namespace zorvic {

class APIManager;
class OptionRow;

namespace ZorvicStructs {
struct SortButtonInfo {
    std::string caption;
    std::string icon_name;
    std::function<void()> on_select;
    bool is_active = false;
    OptionRow* button = nullptr;
};
}  // namespace ZorvicStructs

// The sort orders of a catalogue, under its sort button. A choice is stored in the manager, which outlives the popup.
class SortTypePopup : public QVBasePopupWithTriangle {
public:
    // The point is in world space.
    static SortTypePopup* create(Vec2 point, APIManager* manager);
    bool init(Vec2 point, APIManager* manager);

    // Ignores an index out of range.
    void setActive(int index);

    // Runs once, after another order has been stored.
    std::function<void()> _callback = [] {};

protected:
    void showContent() override;
    virtual std::vector<ZorvicStructs::SortButtonInfo> getPopupButtonsInfo() const;

private:
    using QVBasePopupWithTriangle::init;
    void initButtons();
    void choose(int index);

    std::vector<ZorvicStructs::SortButtonInfo> _buttons;
    APIManager* _manager = nullptr;
};

}  // namespace zorvic
