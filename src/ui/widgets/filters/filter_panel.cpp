/*
 * Builds the bar over a catalogue and runs its two modes, the open filter sheet and the
 * dictionary's editing, by swapping pairs of buttons that share the same places. Opening the sheet
 * takes a snapshot of the manager's filter; the choices then change the manager directly, and
 * closing by "apply" or by a tap on the backdrop compares the two and reports a difference. A null
 * _sheet means closed, even while the old one is still sliding away. Which buttons exist depends
 * on the panel type, so shared code checks them for null.
 */
#include "ui/widgets/filters/filter_panel.h"

#include "core/content/api_manager.h"
#include "ui/toolkit.h"
#include "ui/widgets/filters/filter_sheet.h"
#include "ui/widgets/filters/option_marks.h"

namespace zorvic {
namespace {

using namespace ZorvicStructs;

// Shared by the slide and the fade, because the backdrop removes itself, and the sheet on it, when
// its fade ends. A longer slide would be cut short.
constexpr float kSlideSeconds = 0.4f;
constexpr int kBackdropOpacity = 128;
// The catalogues that list one rubric.
constexpr int kTranslationsRubric = 3;
constexpr int kGrammarRubric = 4;

// A manager of any other type gives NONE, and the panel stays a bar without buttons.
FilterPanel::PanelType panelTypeOf(ManagerType type) {
    switch (type) {
        case ManagerType::VideoExercises:
            return FilterPanel::VIDEO;
        case ManagerType::Grammar:
            return FilterPanel::GRAMMAR;
        case ManagerType::Translations:
            return FilterPanel::TRANSLATES;
        case ManagerType::Podcasts:
            return FilterPanel::PODCASTS;
        case ManagerType::Dictionary:
            return FilterPanel::DICTIONARY;
        case ManagerType::Books:
            return FilterPanel::BOOKS;
        case ManagerType::Dialogues:
            return FilterPanel::DIALOGUES;
        default:
            return FilterPanel::NONE;
    }
}

// Skips null, so callers can pass buttons that this panel type never made.
void setAllVisible(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes) {
        if (node) node->setVisible(visible);
    }
}

void slide(Node* sheet, float y) {
    // A sheet closed while it is still opening would otherwise have two moves pulling at it.
    sheet->stopAllActions();
    sheet->runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, {0, y})));
}

}  // namespace

FilterPanel* FilterPanel::create(APIManager* manager) {
    return createInitialized<FilterPanel>(manager);
}

bool FilterPanel::init(APIManager* catalogueManager) {
    if (!Layout::init()) return false;
    initUI(catalogueManager);
    return true;
}

void FilterPanel::initUI(APIManager* catalogueManager) {
    // The size comes first: the buttons take half of the width and the full height from it.
    setContentSize({visibleWidth(), dp(70)});
    setBackgroundColor(Color::White);
    CustomWidgets::addBottomLine(this, QVColor::getPaleBlue());
    manager = catalogueManager;
    panelType = manager ? panelTypeOf(manager->getManagerType()) : NONE;
    if (panelType == NONE) return;

    panelType == DICTIONARY ? initEditButtons() : initFilterButtons();
    // Made without picture and caption; updateFilterAndSortIcons fills them in just below. It
    // therefore has to run after this button and the filter's badge exist.
    sortButton = addButton("sort", getWidth() / 2, "", "", plainDp(1));
    // The callback is looked up at each event, so the owner may assign it after create().
    sortButton->setTouchCallback([this](Widget* sender, TouchEvent event) { sort_callback(sender, event); });
    updateFilterAndSortIcons();
}

void FilterPanel::initEditButtons() {
    const float iconScale = plainDp(0.8f);
    editButton = addButton("edit", 0, "dictionary_delete/edit.png", tr("edit"), iconScale);
    editButton->onTap([this] {
        // When the owner refuses, the buttons stay as they are.
        if (edit_callback()) showEditButtons(true);
    });
    cancelButton = addButton("cancel", 0, "dictionary_delete/cancel.png", tr("cancel"), iconScale);
    cancelButton->onTap([this] { externalCloseEditMode(); });
    // Lies in the same half as the sort button, so showEditButtons must never show both.
    deleteButton = addButton("delete", getWidth() / 2, "dictionary_delete/del.png", tr("delete"), iconScale);
    deleteButton->onTap([this] { edit_delete_callback(); });
    showEditButtons(false);
}

void FilterPanel::initFilterButtons() {
    filterButton = addButton("filter", 0, "filters_icon.png", tr("filters"), plainDp(1));
    filterButton->onTap([this] { filter(); });
    // Midway between the end of the caption and the edge of the button: with a button 180 wide and
    // a caption ending at 120, the centre is at x = 150.
    const Vec2 badgeCentre{(rightOf(filterButton->getChildByName("title")) + filterButton->getWidth()) / 2,
                           getHeight() / 2};
    countBadge = place(filterButton, picture("ellipse.png", 0.45f * getHeight(), QVColor::getDarkGreyBlue()),
                       Anchor::Center, badgeCentre);
    countLabel = named("filter_count", regularLabel("", QVFontSize::getXS(), Color::White));
    place(filterButton, countLabel, Anchor::Center, badgeCentre);

    const float iconScale = plainDp(1) / 1.65f;
    resetButton = addButton("reset", 0, "filterLeftMenuIcon/filter_reset.png", tr("reset"), iconScale);
    resetButton->onTap([this] { reset(); });
    // Shares its half with the sort button, as "reset" shares the other with the filter button;
    // showSheetButtons shows one pair at a time.
    applyButton = addButton("apply", getWidth() / 2, "filterLeftMenuIcon/filter_accept.png", tr("apply"), iconScale);
    applyButton->onTap([this] { apply(); });
    showSheetButtons(false);
}

Layout* FilterPanel::addButton(const std::string& name, float x, const std::string& icon, const std::string& title,
                               float iconScale) {
    Layout* button = named(name, Layout::create({getWidth() / 2, getHeight()}));
    button->setTouchEnabled(true);
    updateIconTitle(button, icon, title, iconScale);
    return place(this, button, Anchor::BottomLeft, {x, 0});
}

// Can be called again on the same button, as the old picture and caption are removed first.
// Without a picture the caption is left where pin puts it.
void FilterPanel::updateIconTitle(Layout* button, const std::string& icon, const std::string& title, float iconScale) {
    button->removeChildByName("icon");
    button->removeChildByName("title");
    Label* caption = pin(button, named("title", regularLabel(title, QVFontSize::getXS())));
    if (icon.empty()) return;

    Sprite* sprite = pin(button, named("icon", picture(icon)));
    sprite->setColor(QVColor::getDarkGreyBlue());
    sprite->setScale(0.95f * iconScale / FilterOptions::kIconDensity);
    const float gap = indent(1.5f);
    // Centres picture and caption as one group. With a button 180 wide, a caption of 60, a picture
    // of 24 and a gap of 6, the centres are at 57 and 105, and the group spans 45 to 135. The
    // scale must be set before, since the picture's scaled width counts.
    sprite->setPositionX((button->getWidth() - caption->getWidth() - gap) / 2);
    caption->setPositionX((button->getWidth() + sprite->getScaledSize().width + gap) / 2);
}

void FilterPanel::showSheetButtons(bool isOpen) {
    setAllVisible({filterButton, sortButton}, !isOpen);
    setAllVisible({resetButton, applyButton}, isOpen);
}

void FilterPanel::showEditButtons(bool isEditing) {
    setAllVisible({editButton, sortButton}, !isEditing);
    setAllVisible({cancelButton, deleteButton}, isEditing);
}

// The panel calls this only while it is built, so whoever changes the filter or the order has to
// call it afterwards. The dictionary's panel stops after the sort button, having no badge.
void FilterPanel::updateFilterAndSortIcons() {
    if (!sortButton) return;
    const FilterOptions::Sort sort = FilterOptions::currentSort(*manager);
    updateIconTitle(sortButton, sort.icon, tr(sort.captionKey), plainDp(1));
    if (!filterButton) return;
    const int count = countFilters();
    countLabel->setString(std::to_string(count));
    setAllVisible({countBadge, countLabel}, count > 0);
}

bool FilterPanel::isCategoryFixed() const {
    const int catalog = manager->getCurrentCatalog();
    return (panelType == TRANSLATES && catalog == kTranslationsRubric) ||
           (panelType == GRAMMAR && catalog == kGrammarRubric);
}

// Each filter in use adds one: a British accent, the category "news" and hidden completed items
// make 3. A category fixed by the screen is not counted.
int FilterPanel::countFilters() const {
    const FilterState state = manager->getCurrentFilterState();
    return (state.accent != FilterAccent::None) + (state.difficult != FilterDifficult::Any) +
           (state.hide != FilterHide::None) + !state.teacher.empty() + (!state.category.empty() && !isCategoryFixed());
}

bool FilterPanel::isFilterChanged() const {
    FilterState state = manager->getCurrentFilterState();
    // Order and rubric are not filters, so they are made equal before the comparison. A choice
    // made and then undone leaves no difference either.
    state.sort = openedState.sort;
    state.catalog = openedState.catalog;
    return state != openedState;
}

void FilterPanel::filter() {
    showSheetButtons(true);
    // The world height of the panel's bottom edge, which is all the room below the bar. The
    // backdrop hangs from that edge and fills it.
    const float height = convertToWorldSpace({}).y;
    Layout* backdrop = named("filter_grey_background", Layout::create({getWidth(), height}));
    // The sheet starts just above the backdrop's top edge; clipping hides it until it slides in.
    backdrop->setClippingEnabled(true);
    backdrop->setBackgroundColor(Color::Black);
    backdrop->setOpacity(0);
    backdrop->onTap([this] { apply(); });
    backdrop->runAction(act::fadeTo(kSlideSeconds, kBackdropOpacity));
    place(this, backdrop, Anchor::TopLeft, {});

    _sheet = named("filter_white_background", initFilterConfig({getWidth(), dp(160)}));
    place(backdrop, _sheet, Anchor::BottomLeft, {0, height});
    // With 600 below the bar and a sheet of 160, it moves from y = 600 to y = 440 and ends flush
    // under the bar.
    slide(_sheet, height - _sheet->getHeight());
}

FilterSheet* FilterPanel::initFilterConfig(Size size) {
    // Has to be taken before the sheet exists, as its choices go straight into the manager.
    openedState = manager->getCurrentFilterState();
    return FilterSheet::create(size, panelType, manager);
}

void FilterPanel::reset() {
    // Read before the reset and put back after it, so a category that the screen has fixed
    // survives. The sheet stays open, and the owner hears of the change only on "apply".
    const std::string kept = isCategoryFixed() ? manager->getCurrentCategory() : "";
    manager->resetFilter();
    manager->setCurrentCategory(kept);
    if (_sheet) _sheet->initFilterConfigContent();
}

void FilterPanel::apply() {
    // The backdrop still takes taps while it fades.
    if (!_sheet) return;
    externalCloseFilterConfig();
    if (isFilterChanged()) filter_callback();
}

// Can be called for any type and when nothing is open: the dictionary's panel has no filter button
// and its _sheet stays null.
void FilterPanel::externalCloseFilterConfig() {
    if (filterButton) showSheetButtons(false);
    closeFilterConfig();
}

void FilterPanel::closeFilterConfig() {
    // Cleared at once, so a second call during the slide does nothing.
    FilterSheet* sheet = std::exchange(_sheet, nullptr);
    if (!sheet) return;
    Node* backdrop = sheet->getParent();
    // Stays disabled until the fade is over, so a new sheet cannot open above the one that is
    // leaving.
    filterButton->setEnabled(false);
    sheet->setEnabled(false);
    slide(sheet, backdrop->getHeight());
    // A search by name must not find the backdrop that is fading out.
    backdrop->setName("");
    // Stops the fade-in, which may still be running.
    backdrop->stopAllActions();
    backdrop->runAction(act::sequence(
        {act::fadeOut(kSlideSeconds), act::call([this] { filterButton->setEnabled(true); }), act::removeSelf()}));
}

void FilterPanel::externalCloseEditMode() {
    // The callback below runs even when there are no edit buttons to swap back.
    if (editButton) showEditButtons(false);
    edit_cancel_callback();
}

}  // namespace zorvic
