/*
 * Builds the controls for a study plan: a carousel for the level, rows of priority boxes for the
 * goals, and a panel with the days of the week and a slider for the minutes. Each builder takes
 * its first look from the record, and the callbacks it installs keep a reference to that record
 * and write to it on every tap or drag. Only the quick settings panel reports a change, through
 * `onChange`; the level and goal blocks just store it. The tables at the top tie positions on the
 * screen to stored values, so their order is part of the data's meaning.
 */
#include "ui/widgets/factory/plan_blocks.h"

#include "core/api/api_request.h"
#include "core/platform/device.h"
#include "engine/widgets/check_box.h"
#include "ui/navigation/scene_manager.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/zorvic_english_slider.h"

namespace zorvic::CustomWidgets {
namespace {

using ZorvicStructs::PersonalPlan::PlanConfig;
using ZorvicStructs::PersonalPlan::PlanEntries;

// Texts are held as keys and looked up with tr() when a page is built, so the table itself depends
// on no language.
struct Level {
    const char* picture;
    const char* titleKey;
    const char* subtitleKey;
};
// The place in this table makes the level, counted from 1, whatever number a key carries: the
// fourth entry is stored as level 4, though its text keys say level5.
constexpr Level kLevels[] = {
    {"personal_plan/lev1.png", "personal_plan_user_level1_title", "personal_plan_user_level1_subtitle"},
    {"personal_plan/lev2.png", "personal_plan_user_level2_title", "personal_plan_user_level2_subtitle"},
    {"personal_plan/lev3.png", "personal_plan_user_level3_title", "personal_plan_user_level3_subtitle"},
    {"personal_plan/lev4.png", "personal_plan_user_level5_title", "personal_plan_user_level5_subtitle"},
};
constexpr int kLevelCount = std::ssize(kLevels);
// Also used by createLevelBlock to set the arrows at the middle of the picture, so page and arrows
// must share it.
constexpr float kLevelPictureHeight = 270;

// `name` has two uses: it is the key looked up in the record's goals and the name of the row's
// node.
struct Goal {
    const char* name;
    const char* titleKey;
};
constexpr Goal kGoals[] = {
    {"read", "personal_plan_goal_read"},
    {"write", "personal_plan_goal_write"},
    {"listening", "personal_plan_goal_listening"},
    {"speak", "personal_plan_goal_speak"},
    {"dictionary", "personal_plan_goal_dictionary"},
};
// The index is the priority that is stored and also the tag of its box: 0 is low, 2 is high.
// Reordering the keys would change what stored plans mean.
constexpr const char* kPriorityKeys[] = {"personal_plan_goal_prority_low", "personal_plan_goal_prority_medium",
                                         "personal_plan_goal_prority_high"};
constexpr int kPriorityCount = std::ssize(kPriorityKeys);

// Monday comes first, and each index is used for the same index in the record's days.
constexpr const char* kDayKeys[] = {"mon_caps", "tue_caps", "wed_caps", "thu_caps", "fri_caps", "sat_caps", "sun_caps"};
constexpr size_t kWorkingDays = 5;
constexpr Color kWorkingDayColor{112, 177, 110};
constexpr Color kWeekendColor{234, 119, 92};

// A slider position is an index into this table, so position 2 stands for 45 minutes.
constexpr int kMinutes[] = {20, 30, 45, 60, 90, 120};
// Six entries give the positions 0 to 5, and so five steps between them.
constexpr int kLastPosition = std::ssize(kMinutes) - 1;
constexpr Color kTrackColor{205, 205, 205};
constexpr float kSliderScale = 0.833f;

CheckBox* createBox(const std::string& background, const std::string& mark, float side) {
    CheckBox* box = CheckBox::create(background, mark);
    box->setZoomScale(0);
    fitWidth(box, side);
    return box;
}

Layout* createLevelPage(const Level& level, float width) {
    return column(width,
                  {picture(level.picture, dp(kLevelPictureHeight)), boldLabel(tr(level.titleKey), QVFontSize::getL()),
                   wrapped(regularLabel(tr(level.subtitleKey), QVFontSize::getM()), width, TextAlign::Center)},
                  indent(2));
}

ColorButton* createLevelArrow(const std::string& name, const std::string& icon, std::function<void()> onPress) {
    const float side = QVSizes::getDefaultBtnHeight();
    ColorButton* arrow =
        ColorButton::createWithOption({side, side}, {.corner_radius = QVSizes::getDefaultCornerRadius() / 2,
                                                     .pressed_color = QVColor::getCloudyBlueThree(),
                                                     .border_color = QVColor::getCloudyBlueThree(),
                                                     .icon = icon,
                                                     .icon_height_ratio = 0.3f,
                                                     .icon_color = QVColor::getDarkGreyBlue(),
                                                     .icon_left = false,
                                                     .icon_centered = true});
    arrow->onTap(std::move(onPress));
    return named(name, arrow);
}

// Makes the row's boxes act as one choice. The chosen box is disabled, so a second tap cannot
// clear it and leave the row with no priority. For 1, box 1 is selected, green and disabled, while
// boxes 0 and 2 are cleared and can be tapped. The boxes are found by tag and cast unchecked, so
// all of them must be in the row before the call.
void showPriority(const Node* row, int chosen) {
    for (int priority = 0; priority < kPriorityCount; ++priority) {
        auto* box = static_cast<CheckBox*>(row->getChildByTag(priority));
        box->setSelected(priority == chosen);
        box->setEnabled(priority != chosen);
        box->setColor(priority == chosen ? QVColor::getTurtleGreen() : QVColor::getLightBlueGreyThree());
    }
}

// Gives a pointer to the stored value itself, so that a write through it changes the record, or
// null where the name has no entry. With a repeated name the first entry counts.
int* findEntry(PlanEntries& entries, const std::string& name) {
    const auto found = std::ranges::find(entries, name, &PlanEntries::value_type::first);
    return found == entries.end() ? nullptr : &found->second;
}

Layout* createGoalRow(float width, const Goal& goal, PlanConfig& config) {
    const float side = dp(56);
    const float step = side + dp(ScreenSizeManager::isTablet() ? 150 : 64);
    Layout* row = named(goal.name, Layout::create({width, dp(140)}));
    addBottomLine(row, QVColor::getPaleBlue());
    for (int priority = 0; priority < kPriorityCount; ++priority) {
        // Counts the steps from the right edge: the high box (2) is none away from the rightmost
        // place and the low box (0) is two, so the priorities rise from left to right.
        const float x = width - indent(4) - side / 2 - step * (kPriorityCount - 1 - priority);
        CheckBox* box = createBox("white_round.png", "white_circle_with_hole.png", side);
        place(row, box, Anchor::Bottom, {x, dp(26)})->setTag(priority);
        // The entry is looked up again at each tap instead of keeping a pointer from the time of
        // building. A goal that the record lacks is not added to it. The box's own new state is
        // ignored, as showPriority sets all three boxes anew.
        box->onChange([row, priority, name = goal.name, &config](bool) {
            if (int* entry = findEntry(config.goals, name)) *entry = priority;
            showPriority(row, priority);
        });
        place(row, regularLabel(tr(kPriorityKeys[priority]), QVFontSize::geXXS(), QVColor::getSteel()), Anchor::Top,
              {x, row->getHeight() - dp(20)});
    }
    // The title may take what is left of the low box, so the boxes have to be placed first.
    const float titleWidth = leftOf(row->getChildByTag(0)) - indent(4);
    pin(row, wrapped(regularLabel(tr(goal.titleKey), QVFontSize::getM()), titleWidth), Anchor::Left, {indent(2), 0});

    const int* entry = findEntry(config.goals, goal.name);
    // A missing entry or a value outside 0 to 2 is shown as low, but the record keeps what it had
    // until a tap.
    showPriority(row, entry && *entry >= 0 && *entry < kPriorityCount ? *entry : 0);
    return row;
}

// One size for all the days' names, at which the longest is no wider than its box.
float dayFontSize(float boxSide) {
    const float size = plainDp(35);
    // Starting from the box's side keeps the ratio at 1 or less, so short names are not enlarged.
    // With a base size of 35, a box 60 wide and a longest name 75 wide, the result is 35 * 60 / 75
    // = 28.
    float widest = boxSide;
    for (const char* key : kDayKeys) widest = std::max(widest, regularLabel(tr(key), size)->getWidth());
    return size * boxSide / widest;
}

void addWeekDays(Node* panel, float gap, PlanConfig& config, const std::function<void()>& onChange) {
    const float side = dp(60);
    // A record with fewer than seven days gets only as many boxes, which keeps the index within
    // both lists.
    const size_t count = std::min(std::size(kDayKeys), config.days.size());
    // The centre of the first box, such that the whole row is centred: with seven boxes it lies
    // three steps of `side + gap` left of the panel's middle. With no days `count - 1` wraps
    // round, but the loop does not run and the value goes unused.
    const float firstX = (panel->getWidth() - (side + gap) * (count - 1)) / 2;
    const float fontSize = dayFontSize(side);
    for (size_t day = 0; day < count; ++day) {
        const Color color = day < kWorkingDays ? kWorkingDayColor : kWeekendColor;
        CheckBox* box =
            createBox("personal_plan/week_day_checkbox.png", "personal_plan/week_day_checkbox_selected.png", side);
        box->setName("day_" + std::to_string(day));
        box->setColor(color);
        // Any value but zero counts as a day of study; a tap stores 1 or 0.
        box->setSelected(config.days[day].second != 0);
        // `onChange` is captured by copy because the parameter is a reference that may not last
        // until a tap. The record is written first, so the callback already sees the new choice.
        box->onChange([day, &config, onChange](bool selected) {
            config.days[day].second = selected;
            callIfSet(onChange);
        });
        // The boxes stand two gaps above the panel's middle and the slider hangs three gaps below
        // it, which leaves the room between them for the ticks and their numbers.
        place(panel, box, Anchor::Bottom, {firstX + day * (side + gap), panel->getHeight() / 2 + 2 * gap});
        place(panel, regularLabel(tr(kDayKeys[day]), fontSize, color), Anchor::Bottom,
              {box->getPositionX(), topOf(box) + gap / 2});
    }
}

// Reads the slider's scaled width and its position, so both must be set before the call. Six ticks
// span five steps: on a slider 500 wide they stand 0, 100, 200, 300, 400 and 500 from its left
// end.
void addMinuteTicks(Node* panel, const Node* slider) {
    const float step = slider->getScaledSize().width / kLastPosition;
    for (int position = 0; position <= kLastPosition; ++position) {
        const float x = leftOf(slider) + step * position;
        Node* tick = ColorLayer::create(kTrackColor, {2, std::floor(dp(14))});
        place(panel, tick, Anchor::Bottom, {x, std::floor(topOf(slider) + dp(8))});
        place(panel, regularLabel(std::to_string(kMinutes[position]), plainDp(25), kTrackColor), Anchor::Bottom,
              {x, topOf(tick) + dp(8)});
    }
}

void addMinutesSlider(Node* panel, float gap, PlanConfig& config, const std::function<void()>& onChange) {
    const std::string track = "personal_plan/progress_empty_white.png";
    // The bar is as thick as its picture, so only the scale can make it follow the screen's density.
    const float scale = dp(kSliderScale);
    // The length is divided by the scale because setScale below multiplies it again, which leaves
    // dp(540) on the screen. One picture serves for both parts of the track, and the two colours
    // tell them apart.
    auto* slider =
        ZorvicEnglishSlider::create(dp(540) / scale, track, track, "personal_plan/slider_control.png", kLastPosition);
    slider->setSliderBackgroundColor(kTrackColor);
    slider->setSliderForegroundColor({32, 156, 199});
    slider->setScale(scale);
    moveTo(named("minutes", slider), Anchor::Top, panel->getContentSize().center() - Vec2{0, 3 * gap});
    addMinuteTicks(panel, slider);
    panel->addChild(slider);

    Label* caption = named("minutes_caption", regularLabel("", plainDp(35), {51, 51, 51}));
    place(panel, caption, Anchor::Top, {slider->getPositionX(), bottomOf(slider) - 2 * gap});
    const auto showMinutes = [caption, &config] {
        caption->setString(std::to_string(config.min) + " " + tr("minutes_in_day"));
    };
    // Turns the stored minutes into a position: 45 is found at index 2. A value that is not in the
    // table, such as 50, leaves the slider where it was created and the caption empty, and stays
    // in the record until the slider is moved. This runs before `slide_callback` is set, so
    // showing the stored value does not call `onChange`.
    if (const int* found = std::ranges::find(kMinutes, config.min); found != std::end(kMinutes)) {
        slider->setValue(found - kMinutes);
        showMinutes();
    }
    // The position is used as an index unchecked, so the slider must report no more than
    // `kLastPosition`.
    slider->slide_callback = [&config, showMinutes, onChange](int position) {
        config.min = kMinutes[position];
        showMinutes();
        callIfSet(onChange);
    };
    // Or the drag would open the side menu.
    slider->slider_touch_listener = [](Widget*, TouchEvent event) {
        // The start of a touch turns the menu off, and any event other than a move turns it on
        // again, so a touch that ends in some other way than by lifting the finger does not leave
        // it off.
        if (event != TouchEvent::Moved) SceneManager::setBurgerMenuEnabled(event != TouchEvent::Began);
    };
}

}  // namespace

Layout* createLevelBlock(float width, PlanConfig& config) {
    const float pageWidth = ScreenSizeManager::isTablet() ? 0.65f * width : width - indent(4);
    const float dotSide = dp(20);
    std::vector<Node*> pages, dots;
    float tallest = 0;
    // All the pages are built at once and laid over each other, with one of them visible. The
    // block is made high enough for the tallest, so its height stays the same as the level
    // changes.
    for (const Level& level : kLevels) {
        pages.push_back(createLevelPage(level, pageWidth));
        dots.push_back(picture("zorvicBattleMainScene/round.png", dotSide));
        tallest = std::max(tallest, pages.back()->getHeight());
    }

    Layout* block = Layout::create({width, indent(10) + tallest + dotSide});
    block->setBackgroundColor(Color::White);
    addBottomLine(block, QVColor::getPaleBlue());
    for (Node* page : pages) pin(block, page, Anchor::Top, {0, -indent(4)});
    place(block, row(dots, dotSide), Anchor::Center, {width / 2, indent(2) + dotSide});

    // The vectors are copied into the lambda because they are local and the arrows use it after
    // this function has returned. Each arrow holds its own copy, and the copies agree since the
    // current level is kept only in the record. The clamp stops the carousel at both ends: at
    // level 4 another step forward stays at 4.
    const auto turn = [pages, dots, &config](int steps) {
        config.level = std::clamp(config.level + steps, 1, kLevelCount);
        for (int index = 0; index < kLevelCount; ++index) {
            const bool isCurrent = index + 1 == config.level;
            pages[index]->setVisible(isCurrent);
            dots[index]->setColor(isCurrent ? QVColor::getTurtleGreen() : QVColor::getCloudyBlueThree());
        }
    };
    // A turn by no steps shows the stored level and writes it back within range: 0 becomes 1 and 9
    // becomes 4.
    turn(0);
    const float y = block->getHeight() - indent(4) - dp(kLevelPictureHeight) / 2;
    // The arrows stand at the two edges of the page, not of the block. On a tablet with a block
    // 1000 wide the page is 650, so the left arrow begins at 175 and the right one ends at 825.
    place(block, createLevelArrow("level_back", "personal_plan/arrow_back.png", [turn] { turn(-1); }), Anchor::Left,
          {(width - pageWidth) / 2, y});
    place(block, createLevelArrow("level_next", "personal_plan/arrow_next.png", [turn] { turn(1); }), Anchor::Right,
          {(width + pageWidth) / 2, y});
    return block;
}

Layout* createGoalBlock(float width, PlanConfig& config) {
    std::vector<Node*> rows;
    for (const Goal& goal : kGoals) rows.push_back(createGoalRow(width, goal, config));
    Layout* block = column(width, rows);
    block->setBackgroundColor(Color::White);
    return block;
}

// Both halves are laid out from the panel's middle with the same `gap`, so a change to it moves
// them apart or together. The height does not follow the content: `size` must leave room for both.
ColorLayer* createPersonalPlanQuickSettings(Size size, PlanConfig& config, const std::function<void()>& onChange) {
    ColorLayer* panel = ColorLayer::create(Color::White, size);
    const float gap = plainDp(20);
    addWeekDays(panel, gap, config, onChange);
    addMinutesSlider(panel, gap, config, onChange);
    return panel;
}

}  // namespace zorvic::CustomWidgets
