/*
 * Lays out the filter's cells and the row that hides completed items, all drawn from the manager's
 * current state. A tap on a cell opens a popup with its options; the chosen one is stored in the
 * manager, and the whole content is then built anew, so the sheet keeps no copy of the filter.
 * Which cells appear follows from the lists of options for the panel type. Nodes and choices of an
 * earlier build must not be kept across a rebuild.
 */
#include "ui/widgets/filters/filter_sheet.h"

#include "base/text/convert.h"
#include "core/content/api_manager.h"
#include "ui/navigation/scene_manager.h"
#include "ui/toolkit.h"
#include "ui/widgets/factory/texts.h"
#include "ui/widgets/filters/option_marks.h"

namespace zorvic {
namespace {

using namespace ZorvicStructs;

constexpr float kHideRowHeight = 60;
constexpr int kMostCells = 3;

// The inverse of valueOf below. Both rely on the enums having the numbers written in the option
// tables; nothing checks the range here.
template <class Code>
Code codeOf(const std::string& value) {
    return static_cast<Code>(ZorvicStringUtils::leadingInt(value));
}

template <class Code>
std::string valueOf(Code code) {
    return std::to_string(static_cast<int>(code));
}

}  // namespace

FilterSheet* FilterSheet::create(Size size, FilterPanel::PanelType type, APIManager* manager) {
    return createInitialized<FilterSheet>(size, type, manager);
}

bool FilterSheet::init(Size size, FilterPanel::PanelType type, APIManager* manager) {
    // Type and manager must be set before the content is built, as the choices depend on both.
    _type = type;
    _manager = manager;
    setContentSize(size);
    setBackgroundColor(Color::White);
    initFilterConfigContent();
    return true;
}

std::vector<FilterSheet::Choice> FilterSheet::choices() const {
    const FilterState state = _manager->getCurrentFilterState();
    // Grammar filters its topics by teacher, the other catalogues by category. The value read and
    // the setter bound below must be switched together.
    const bool byTeacher = _type == FilterPanel::GRAMMAR;
    std::vector<Choice> all{
        {"filter_topic", FilterOptions::topics(_type), byTeacher ? state.teacher : state.category,
         std::bind_front(byTeacher ? &APIManager::setCurrentTeacher : &APIManager::setCurrentCategory, _manager)},
        {"filter_difficulty", FilterOptions::difficulties(), valueOf(state.difficult),
         [this](const std::string& value) { _manager->setCurrentDifficult(codeOf<FilterDifficult>(value)); },
         FilterPopup::RowType::Difficulty},
        {"filter_accent", FilterOptions::accents(_type), valueOf(state.accent),
         [this](const std::string& value) { _manager->setCurrentAccent(codeOf<FilterAccent>(value)); }},
    };
    // Videos keep all three cells, grammar loses the accents, and dialogues keep only the
    // difficulty.
    std::erase_if(all, [](const Choice& choice) { return choice.options.empty(); });
    return all;
}

void FilterSheet::initFilterConfigContent() {
    removeAllChildren();
    // Comes first, because the line and the cells take their places from its height.
    const Widget* hideRow = pin(this, createHideRow(), Anchor::Bottom);
    place(this, ColorLayer::create(QVColor::getPaleBlue(), {getWidth(), 1}), Anchor::BottomLeft, {0, topOf(hideRow)});

    // A cell is a third of the width however many are shown; only the centres spread out. On a
    // sheet 360 wide three cells of 120 stand at 60, 180 and 300, two of them at 90 and 270.
    const Size cell{getWidth() / kMostCells, getHeight() - hideRow->getHeight()};
    const std::vector<Choice> shown = choices();
    for (size_t index = 0; index < shown.size(); ++index) {
        const float x = getWidth() * (index + 0.5f) / shown.size();
        place(this, createConfigBtn(cell, shown[index]), Anchor::Top, {x, getHeight()});
    }
}

Widget* FilterSheet::createConfigBtn(Size size, const Choice& choice) {
    const auto found = std::ranges::find(choice.options, choice.current, &FilterOptions::Option::value);
    // A stored value that the list lacks gives an empty option, so an icon cell is left with
    // neither mark nor caption.
    const FilterOptions::Option current = found == choice.options.end() ? FilterOptions::Option{} : *found;
    const float gap = plainDp(5);
    // The mark gets the upper half less a gap above and one below: in a cell 100 high with gaps of
    // 5 that is 40.
    const float markHeight = size.height / 2 - 2 * gap;

    Widget* cell = named(choice.name, CustomWidgets::createWidget(size));
    Node* mark = choice.type == FilterPopup::RowType::Difficulty
                     ? FilterOptions::createDifficultyMark(codeOf<int>(current.value), QVColor::getRustyRed())
                     : FilterOptions::createIconMark(current.icon, plainDp(1), markHeight);
    if (mark) {
        // Only shrinks; a smaller mark keeps its size.
        if (mark->getScaledSize().height > markHeight) fitHeight(mark, markHeight);
        place(cell, mark, Anchor::Bottom, size.center() + Vec2{0, gap});
    }
    Label* caption = ellipsized(regularLabel(current.title, QVFontSize::getXS()), size.width);
    place(cell, caption, Anchor::Top, size.center() - Vec2{0, gap});
    // The choice is copied into the handler, since the list it comes from is gone once the content
    // is built. The popup hangs from the middle of the cell's bottom edge, in world space.
    cell->onTap([this, cell, choice] {
        openPopup(choice, cell->convertToWorldSpace(cell->getContentSize().at(Anchor::Bottom)));
    });
    return cell;
}

void FilterSheet::openPopup(const Choice& choice, Vec2 point) {
    std::vector<FilterPopup::ButtonConfig> rows;
    for (const FilterOptions::Option& option : choice.options) {
        // Setter and value are copied: storing rebuilds the sheet, which removes the cell that
        // owns the choice.
        const auto choose = [this, store = choice.store, value = option.value] {
            store(value);
            initFilterConfigContent();
        };
        rows.push_back({.title = option.title,
                        .icon = option.icon,
                        .difficult = codeOf<FilterDifficult>(option.value),
                        .callback = guarded(this, choose),
                        .selected = option.value == choice.current,
                        .isLast = &option == &choice.options.back(),
                        .type = choice.type});
    }
    SceneManager::showPopup(FilterPopup::create(point, std::move(rows)));
}

Widget* FilterSheet::createHideRow() {
    const bool hides = _manager->getCurrentHide() == FilterHide::Completed;
    Widget* row = named("filter_hide", CustomWidgets::createWidget({getWidth(), dp(kHideRowHeight)}));
    const CustomWidgets::TextRun caption{tr("hide_completed"), QVFontName::getRegularSystem(), QVFontSize::getXS(),
                                         QVColor::getDarkGreyBlue()};
    CustomWidgets::addCenterIconAndLabel(
        row, hides ? "filterLeftMenuIcon/hide_check_on.png" : "filterLeftMenuIcon/hide_check_off.png", caption, 0.55f,
        "", "", true, plainDp(20));
    row->onTap([this] {
        // Asks the manager at the time of the tap, and not the value the row was drawn with.
        const bool showsAll = _manager->getCurrentHide() == FilterHide::None;
        _manager->setCurrentHide(showsAll ? FilterHide::Completed : FilterHide::None);
        // Takes this very row off the sheet, so it stays the last step of the handler.
        initFilterConfigContent();
    });
    return row;
}

}  // namespace zorvic
