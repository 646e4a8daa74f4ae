/*
 * Builds form controls from plain values and returns a node for the caller to place. From then on
 * the state lives in the widgets, and changes go out through the callback; the starting state is
 * shown without a call to it. Radio rows and square buttons share the logic that keeps one item
 * chosen, while radio and checkbox rows share the row with a mark. Widths come from the caller as
 * they are, whereas the design constants here pass through dp.
 */
#include "ui/navigation/sheets/setting_controls.h"

#include "engine/widgets/check_box.h"
#include "ui/toolkit.h"
#include "ui/widgets/player/setting_slider.h"

namespace zorvic::SettingControls {
namespace {

constexpr Color kChosenColor = QVColor::getTurtleGreen();
constexpr Color kPlainColor = QVColor::getLightBlueGreyThree();
// Design points.
constexpr float kMarkSide = 50;
// Fixed, whatever the length of the text, so a caption that wraps to many lines does not make its
// row taller.
constexpr float kRowHeight = 70;

// The two looks of a mark; showMark picks one and tints it.
struct MarkPictures {
    const char* plain;
    const char* chosen;
};
constexpr MarkPictures kBox{"personal_plan/week_day_checkbox.png", "personal_plan/week_day_checkbox_selected.png"};
constexpr MarkPictures kRadio{"trainings/radio_btn.png", "trainings/radio_btn_selected.png"};

// The gap that makes `count` items fill the width.
float spreadGap(float width, float itemWidth, size_t count) {
    // Seven items of 50 in a width of 650 leave (650 - 350) / 6 = 50 between neighbours. A single
    // item or none would make the divisor useless, so the gap is 0. Items too wide for the width
    // give a negative gap and overlap.
    return count > 1 ? (width - itemWidth * count) / (count - 1) : 0;
}

// Expects a row from createMarkedRow, whose sprite is named "spr". The height is fitted again
// after the texture changes, as the two pictures may differ in size. The tag keeps the state, 1
// for chosen and 0 for plain, and createVerticalCheckboxes reads it on a tap.
void showMark(Widget* row, const MarkPictures& pictures, bool chosen) {
    Sprite* mark = row->getChildByName<Sprite>("spr");
    mark->setTexture(chosen ? pictures.chosen : pictures.plain);
    mark->setColor(chosen ? kChosenColor : kPlainColor);
    fitHeight(mark, dp(kMarkSide));
    row->setTag(chosen);
}

// The sprite has no picture yet, so the caller has to follow with showMark. The text starts after
// the mark and a gap, and wraps in what is left of the width.
Widget* createMarkedRow(float width, const std::string& text, Color textColor, float fontSize = QVFontSize::getM()) {
    Widget* row = CustomWidgets::createWidget({width, dp(kRowHeight)});
    pin(row, named("spr", Sprite::create()), Anchor::Left);
    const float textX = dp(kMarkSide) + indent(3);
    pin(row, wrapped(regularLabel(text, fontSize, textColor), width - textX), Anchor::Left, {textX, 0});
    return row;
}

// Makes the buttons a group of which one is chosen; the chosen one takes no taps. They must share a parent.
template <class Value>
void chooseOneOf(const std::vector<Widget*>& buttons, const std::vector<std::pair<Value, bool>>& items,
                 const std::function<void(Widget*, bool chosen)>& show, const std::function<void(int)>& onSelect) {
    // Disabling the chosen button means that onSelect hears of real changes, not of a second tap
    // on the same item. If no item starts as chosen, all of them can be tapped.
    const auto setChosen = [show](Widget* button, bool chosen) {
        show(button, chosen);
        button->setEnabled(!chosen);
    };
    // Buttons and items are matched by position, so there must be at least as many items as
    // buttons.
    for (int index = 0; index < std::ssize(buttons); ++index) {
        setChosen(buttons[index], items[index].second);
        // The list and the functions are captured by copy, because the caller's own are gone when
        // a tap comes. The list holds plain pointers, which is why the buttons must share a parent
        // and live as long as each other.
        buttons[index]->onTap([buttons, index, setChosen, onSelect] {
            // The whole group is redrawn before onSelect is called, so the callback finds the new
            // choice on show.
            for (Widget* button : buttons) setChosen(button, button == buttons[index]);
            onSelect(index);
        });
    }
}

}  // namespace

Node* createWeekCheckboxes(float width, const std::vector<bool>& days,
                           const std::function<void(int day, bool selected)>& onChange) {
    const std::string names[] = {tr("mon_caps"), tr("tue_caps"), tr("wed_caps"), tr("thu_caps"),
                                 tr("fri_caps"), tr("sat_caps"), tr("sun_caps")};
    const float side = dp(kMarkSide);
    std::vector<Node*> cells;
    // The shorter list decides: five values give Monday to Friday, and values past the seventh are
    // ignored.
    for (int day = 0; day < std::min(std::ssize(days), std::ssize(names)); ++day) {
        CheckBox* box = named("day_" + std::to_string(day), CheckBox::create(kBox.plain, kBox.chosen));
        box->setZoomScale(0);
        fitWidth(box, side);
        box->setSelected(days[day]);
        // The tint is separate from the box's picture, so it is set here for the start and again
        // on each change.
        box->setColor(days[day] ? kChosenColor : kPlainColor);
        box->onChange([box, day, onChange](bool selected) {
            box->setColor(selected ? kChosenColor : kPlainColor);
            onChange(day, selected);
        });
        cells.push_back(column(side, {box, regularLabel(names[day], QVFontSize::getS(), QVColor::getSteel())}, dp(5)));
    }
    return row(cells, spreadGap(width, side, cells.size()));
}

Node* createSelectButtons(float width, bool spread, const std::vector<std::pair<int, bool>>& items,
                          const std::function<void(int value)>& onSelect) {
    const float side = QVSizes::getDefaultBtnHeight();
    // The distance between left edges. With width 600, side 90 and four items the gap is (600 -
    // 360) / 3 = 80 and the step 170, so the buttons start at 0, 170, 340 and 510 and end at 600.
    // Without `spread` the row may be shorter or longer than the width.
    const float step = side + (spread ? spreadGap(width, side, items.size()) : indent(2));
    Widget* group = CustomWidgets::createWidget({width, side});
    std::vector<Widget*> buttons;
    for (const auto& [value, chosen] : items) {
        ColorButton* button = ColorButton::createWithOption(
            {side, side},
            {.color = kChosenColor,
             .corner_radius = QVSizes::getDefaultCornerRadius(),
             .text_config = {std::to_string(value), QVFontSize::getS(), Color::White, QVFontName::getRegularSystem()}});
        buttons.push_back(pin(group, button, Anchor::Left, {step * buttons.size(), 0}));
    }
    const auto show = [](Widget* widget, bool chosen) {
        // The cast holds because this group is filled with ColorButtons alone.
        auto* button = static_cast<ColorButton*>(widget);
        button->setButtonColor(chosen ? kChosenColor : QVColor::getPaleGreyThree());
        button->setTextColor(chosen ? Color::White : QVColor::getDarkGreyBlue());
    };
    // The group reports a position, which is turned into the item's value here; the items are
    // copied for that.
    chooseOneOf(buttons, items, show, [items, onSelect](int index) { onSelect(items[index].first); });
    return group;
}

Node* createVerticalRadioButtons(float width, const std::vector<std::pair<std::string, bool>>& items,
                                 const std::function<void(int index)>& onSelect) {
    std::vector<Widget*> rows;
    for (const auto& [text, chosen] : items) rows.push_back(createMarkedRow(width, text, QVColor::getDarkGreyBlue()));
    // Unlike the square buttons, the rows report their position as it is.
    const auto show = [](Widget* row, bool chosen) { showMark(row, kRadio, chosen); };
    chooseOneOf(rows, items, show, onSelect);
    return column(width, {rows.begin(), rows.end()});
}

Node* createVerticalCheckboxes(float width, const std::vector<VerticalCheckboxParams>& items,
                               const std::function<void(int index, bool checked)>& onChange, float fontSize) {
    std::vector<Node*> rows;
    for (const VerticalCheckboxParams& item : items) {
        const Color textColor = item.isEnabled ? QVColor::getDarkGreyBlue() : QVColor::getBlueyGrey();
        Widget* row = createMarkedRow(width, item.text, textColor, fontSize);
        showMark(row, kBox, item.isChecked);
        // Has to follow showMark, which sets the usual colour. A checked row that cannot be
        // changed gets a paler mark.
        if (item.isChecked && !item.isEnabled) row->getChildByName("spr")->setColor(QVColor::getPaleGreyFour());
        row->setEnabled(item.isEnabled);
        // The index is taken before the row is added to the list, so the first row gets 0.
        row->onTap([row, index = static_cast<int>(rows.size()), onChange] {
            // The new state is the opposite of the tag, so it is read before showMark overwrites
            // it.
            const bool checked = row->getTag() == 0;
            showMark(row, kBox, checked);
            onChange(index, checked);
        });
        rows.push_back(row);
    }
    return column(width, rows);
}

// The starting value is set before the callback is attached, so it is not reported as a change.
// Both parts of the line have the same colour, so the ball alone shows the value.
Node* createSlider(float width, int minimum, int maximum, int step, int value, std::function<void(int)> onChange) {
    SettingSlider* slider = SettingSlider::create(dp(6), dp(kMarkSide), minimum, maximum, step);
    slider->setCurrentValue(value);
    slider->setProgressBallColor(kChosenColor);
    slider->setProgressLineBackgroundColor(QVColor::getPaleGreyFour());
    slider->setProgressLineForegroundColor(QVColor::getPaleGreyFour());
    slider->setWidth(width);
    slider->_value_callback = std::move(onChange);
    slider->_touch_mode = PlaybackSlider::TouchMode::BallOnly;
    return slider;
}

}  // namespace zorvic::SettingControls
