/*
 * Draws the counts for one kind of activity as a line chart around its target. The counts are
 * first gathered into a series of captioned slots, one for each day or week, and the drawing works
 * from that series. The guide lines and axis numbers stay fixed, while the points and captions sit
 * in a plot that scrolls sideways over them. Both use the same heights, which fit only because the
 * plot's bottom edge is also the chart's.
 */
#include "account/goals/goal_chart.h"

#include <ctime>

#include "base/clock.h"
#include "base/format.h"
#include "core/localization/tr.h"
#include "engine/render/draw_node.h"
#include "engine/widgets/scroll_view.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr int kDaysInWeek = 7;
constexpr int kWeeksInView = 5;
constexpr Color kText = QVColor::getSlate();
constexpr Color kLineColor{201, 201, 201};
constexpr Color kReached{64, 180, 80}, kMissed{253, 13, 27}, kCurrent{17, 116, 186};

// What is drawn: the values start at a slot, counted from 1, and every slot has a caption.
struct Series {
    std::vector<int> values;
    int target = 0;
    int firstSlot = 1;
    int slotsInView = 0;
    std::vector<std::string> captions;
};

// The heights of the three guide lines.
struct Guides {
    float bottom, middle, top;
    // Level -1 meets the bottom line only while middle lies halfway: with lines at 80, 180 and
    // 280, level 0.5 gives 230 and level -1 gives 80.
    float at(float level) const { return middle + level * (top - middle); }
};

float margin() {
    return plainDp(20);
}
float axisRoom() {
    return plainDp(60);
}
Label* smallLabel(const std::string& text, Color color = kText) {
    return regularLabel(text, plainDp(25), color);
}

// Sunday comes as 0 but closes the week here, so it becomes 7; the other days keep their numbers.
int mondayFirst(int weekDay) {
    return weekDay == 0 ? kDaysInWeek : weekDay;
}

std::string titleOf(GoalType type) {
    if (type == GoalType::Video) return tr("videozorvics");
    if (type == GoalType::Grammar) return tr("grammar_new_name");
    if (type == GoalType::Audio) return tr("audiozorvics");
    return type == GoalType::Training ? tr("trainings_title") : "";
}

Series seriesOf(GoalType type, GoalManager::GoalTimeType period) {
    const GoalManager* goals = GoalManager::getInstance();
    const bool byDay = period == GoalManager::GoalTimeType::Day;
    const auto records = byDay ? goals->getCurrentWeekByDays() : goals->getResultsByWeek();
    Series series{.target = goals->getRecommendedValue(type, period),
                  .slotsInView = byDay ? kDaysInWeek : kWeeksInView};
    for (const ActivityResult& record : records) series.values.push_back(record.count(type));
    if (byDay) {
        // A record that starts on a Wednesday gets slot 3, which leaves Monday and Tuesday without
        // markers. The clamp moves a weekday of -1, from a day stored without one, to slot 1.
        // There is always a front record, since the results include today.
        series.firstSlot = std::clamp(mondayFirst(records.front().weekDay), 1, kDaysInWeek);
        series.captions = {tr("mon_caps"), tr("tue_caps"), tr("wed_caps"), tr("thu_caps"),
                           tr("fri_caps"), tr("sat_caps"), tr("sun_caps")};
        return series;
    }
    const std::string prefix = tr("week_abbreviation");
    // Captions run past the records until the view is full: two weeks of history give five
    // captions, eight weeks give eight.
    for (int week = 1; week <= std::max<int>(records.size(), kWeeksInView); ++week) {
        series.captions.push_back(prefix + std::to_string(week));
    }
    return series;
}

std::string datesOfThisWeek() {
    const auto daysFromNow = [](int days) {
        const std::time_t time = Clock::now() + days * 86400;
        std::tm local{};
        localtime_r(&time, &local);
        return local;
    };
    // On a Wednesday this is 2, so Monday lies 2 days back and Sunday 6 - 2 = 4 days ahead.
    const int sinceMonday = mondayFirst(daysFromNow(0).tm_wday) - 1;
    const std::tm monday = daysFromNow(-sinceMonday), sunday = daysFromNow(kDaysInWeek - 1 - sinceMonday);
    return formatText("%02d.%02d - %02d.%02d", monday.tm_mday, monday.tm_mon + 1, sunday.tm_mday, sunday.tm_mon + 1);
}

void addGuides(Node* chart, const Guides& guides, float width, int target) {
    Texture* dashes =
        CustomWidgets::createDottedLineTexture({width, 2}, kLineColor.withAlpha(100), plainDp(10), plainDp(10));
    for (const float y : {guides.bottom, guides.middle, guides.top}) {
        place(chart, Sprite::createWithTexture(dashes), Anchor::Left, {axisRoom(), y});
    }
    place(chart, smallLabel(std::to_string(target)), Anchor::Center, {axisRoom() / 2, guides.middle});
    place(chart, smallLabel("0"), Anchor::Center, {axisRoom() / 2, guides.bottom});
}

Node* createPlot(const Series& series, const Guides& guides, Size size) {
    ScrollView* plot = Utils::createScrollView(ScrollView::Direction::Horizontal, size);
    plot->setBounceEnabled(false);
    plot->setSwallowTouches(false);
    // Each slot is a column as wide as a view's share, with its marker in the middle, so that the view shows whole
    // columns at either end of a long history.
    const float step = size.width / series.slotsInView;
    const size_t slots = std::max(series.captions.size(), series.firstSlot - 1 + series.values.size());
    plot->setInnerContainerSize({step * slots, size.height});
    // Slots count from 1: with a step of 100, slot 3 has its middle at 250.
    const auto middleOf = [step](size_t slot) { return step * (slot - 0.5f); };

    // The markers cover the ends of the lines.
    DrawNode* lines = place(plot, DrawNode::create(), Anchor::BottomLeft, {});
    Vec2 previous;
    for (size_t i = 0; i < series.values.size(); ++i) {
        const int value = series.values[i];
        const Vec2 point{middleOf(series.firstSlot + i), guides.at(chartLevel(value, series.target, series.values))};
        // The last value is today or the current week, which is not over yet, so it has its own
        // colour whatever it has reached. An earlier value equal to the target counts as reached.
        const Color color = i + 1 == series.values.size() ? kCurrent : value < series.target ? kMissed : kReached;
        if (i > 0) lines->drawLine(previous, point, kLineColor, plainDp(2));
        place(plot, pictureOfWidth("graph_marker.png", 2 * (margin() + 1), color), Anchor::Center, point);
        // The number is held to 1.7 margins, inside a marker slightly wider than 2, so that large
        // counts do not spill out.
        shrinkToWidth(place(plot, smallLabel(std::to_string(value), Color::White), Anchor::Center, point),
                      1.7f * margin());
        previous = point;
    }
    for (size_t i = 0; i < series.captions.size(); ++i) {
        place(plot, smallLabel(series.captions[i]), Anchor::Center, {middleOf(i + 1), axisRoom() / 2});
    }
    // A long history opens on the current week.
    plot->jumpToRight();
    return plot;
}

}  // namespace

// The value has to be one of the values. The extreme on its side then lies at least as far from
// the target as it does, so the divisor is not 0 and the result stays between -1 and 1. With
// target 5 and values 2, 3, 7 and 9, 7 gives 2 / 4 = 0.5 and 3 gives -2 / 3.
float chartLevel(int value, int target, const std::vector<int>& values) {
    if (value == target) return 0;
    const double farthest = value > target ? std::ranges::max(values) : std::ranges::min(values);
    return static_cast<float>((static_cast<double>(value) - target) / std::abs(farthest - target));
}

Node* createGoalChart(GoalType type, GoalManager::GoalTimeType period, Size size) {
    const Series series = seriesOf(type, period);
    Layout* chart = Layout::create(size);
    const Label* title =
        pin(chart, boldLabel(titleOf(type), plainDp(32), kText), Anchor::TopLeft, {margin(), -margin()});
    if (period == GoalManager::GoalTimeType::Day) {
        place(chart, regularLabel(datesOfThisWeek(), plainDp(24), kText), Anchor::TopLeft, {margin(), bottomOf(title)});
    }
    pin(chart, boldLabel(tr("goal") + ": " + std::to_string(series.target), plainDp(32), kText), Anchor::TopRight,
        {-margin(), -margin()});

    // The plot starts one axisRoom() in, beside the axis numbers, and leaves half of one free on
    // the right.
    const Size plotSize{size.width - 1.5f * axisRoom(), size.height - axisRoom() - title->getHeight()};
    // A marker reaches margin() + 1 from its point, so one on the top line just fits under the
    // plot's upper edge. The space below the bottom line holds the captions.
    const float bottom = axisRoom() + margin(), top = plotSize.height - margin() - 1;
    const Guides guides{bottom, (bottom + top) / 2, top};
    addGuides(chart, guides, plotSize.width, series.target);
    place(chart, createPlot(series, guides, plotSize), Anchor::BottomLeft, {axisRoom(), 0});
    return chart;
}

}  // namespace zorvic
