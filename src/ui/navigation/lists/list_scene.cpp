/*
 * Sets up the list once in initUI, then refills it in place: a new filter, sort order or catalogue
 * ends in updateFilter, which drops the cached previews, empties the scroll and calls
 * startDownload of the derived screen. Cards come in through addCard, queued by name, and a failed
 * request ends in failDownloading. The no-connection panel and the empty-list text are found by
 * name, so neither needs a field. The scroll position is saved on leaving and put back on
 * entering.
 */
#include "ui/navigation/lists/list_scene.h"

#include "core/content/api_manager.h"
#include "core/screen/screen_scale.h"
#include "ui/toolkit.h"
#include "ui/widgets/cards/preview.h"
#include "ui/widgets/factory/status_blocks.h"
#include "ui/widgets/filters/filter_panel.h"
#include "ui/widgets/filters/sort_type_popup.h"

namespace zorvic {
namespace {

constexpr const char* kDisconnectName = "disconnect_node";
constexpr const char* kEmptyTextName = "empty_scroll_lbl";
constexpr int kAboveList = 1;

}  // namespace

ListScene::ListScene() : previewWidth(visibleWidth()) {}

int ListScene::getPreviewsInRow() const {
    return ScreenSizeManager::isTablet() ? 2 : 1;
}

float ListScene::getHorIndent() const {
    return indent();
}

float ListScene::getVertIndent() const {
    return indent();
}

// The cards share what the gaps leave, one gap before each card and one after the last: two cards
// in 1000 with a gap of 20 get (1000 - 60) / 2 = 470 each. previewsInRow and horIndent must be set
// first.
float ListScene::getPreviewWidth() const {
    return (visibleWidth() - horIndent * (previewsInRow + 1)) / previewsInRow;
}

Size ListScene::getScrollSize() const {
    return {getWidth(), getHeight() - (filterPanel ? filterPanel->getHeight() : 0)};
}

void ListScene::initUI() {
    previewsInRow = getPreviewsInRow();
    horIndent = getHorIndent();
    vertIndent = getVertIndent();
    previewWidth = getPreviewWidth();
    // The panel comes before the scroll, because setScrollMode takes its height off the scroll's
    // size.
    initFilterPanel();
    clearCache();

    scroll = pin(this, DynamicLoadingScrollView::create(), Anchor::BottomLeft);
    scroll->_bottom_inset = SafeAreaInsetsHelper::getBottom();
    scroll->setBounceEnabled(true);
    scroll->need_scroll_callback = [this](DynamicLoadingScrollView*) { startDownload(); };
    scroll->_load_disabled = isAllDownloadedContent();
    setScrollMode();
    startDownload();
}

void ListScene::initFilterPanel() {
    if (!getManager()) return;
    filterPanel = pin(this, FilterPanel::create(getManager()), Anchor::TopLeft);
    filterPanel->setLocalZOrder(kAboveList);
    filterPanel->filter_callback = [this] { updateFilter(); };
    filterPanel->sort_callback = [this](Widget* sender, TouchEvent event) { openSortPopup(sender, event); };
}

void ListScene::initTopAdditionalParams(TopPanel* panel) {
    std::vector<TopPanel::CaptionParams> captions;
    for (const auto& [catalog, title] : getCatalogs()) {
        // Each callback keeps its own copy of the number, since it runs after the loop is over.
        captions.push_back({title, [this, catalog = catalog] { setCatalog(catalog); }, isActiveCatalog(catalog)});
    }
    panel->setCaptions(std::move(captions), getCaptionsType());
}

void ListScene::openSortPopup(Widget* sender, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    const Vec2 point = sender->convertToWorldSpace(sender->getContentSize().at(Anchor::Bottom));
    SortTypePopup* popup = SortTypePopup::create(point, getManager());
    popup->_callback = guarded(this, [this] { updateFilter(); });
    SceneManager::showPopup(popup);
}

void ListScene::setScrollMode() {
    const bool showsCards = !isCategoryScroll();
    if (filterPanel) filterPanel->setVisible(showsCards);
    if (showsCards) {
        scroll->setContentSize(getScrollSize());
        scroll->setParams(previewsInRow, horIndent, vertIndent);
        scroll->setBackgroundColor(getScrollBackgroundColor());
    } else {
        scroll->setContentSize(getContentSize());
        scroll->setParams(1, 0, 0);
        scroll->setBackgroundColor(Color::White);
    }
}

void ListScene::clearCache() {
    if (APIManager* manager = getManager()) manager->resetPreviews();
}

// The mode is set before clearList, which takes the inner size from the scroll's content size.
// _load_disabled is read again, since another catalogue may load whole instead of by pages.
void ListScene::updateFilter() {
    clearCache();
    if (filterPanel) filterPanel->updateFilterAndSortIcons();
    setScrollMode();
    clearList();
    scroll->_load_disabled = isAllDownloadedContent();
    startDownload();
}

void ListScene::setCatalog(int catalog) {
    setCatalogInner(catalog);
    if (filterPanel) filterPanel->externalCloseFilterConfig();
    updateFilter();
}

bool ListScene::isActiveCatalog(int catalog) const {
    return getManager()->getCurrentCatalog() == catalog;
}

void ListScene::clearList() {
    removeDisconnect();
    scroll->resetAndRemoveAllChildren();
    scroll->setInnerContainerSize(scroll->getContentSize());
    // A page that was on its way is superseded, and will never end its pass.
    scroll->finishDownloading();
    scroll->jumpToTop();
}

// A name counts as taken while its card is still queued. When the cached page and then the
// service's page both bring id 5, the second call refreshes the card or does nothing, and the list
// keeps one.
void ListScene::addCard(const std::string& id, std::function<Node*()> makeCard) {
    if (scroll->isChildWithNameExistOrInStack(id)) {
        if (auto* card = dynamic_cast<Preview*>(scroll->getAutopositionChildWithName(id))) card->updateVisual();
        return;
    }
    const auto makeNamedCard = [id, makeCard = std::move(makeCard)] {
        Node* card = makeCard();
        // A builder may give nothing, and there is then no node to name.
        return card ? named(id, card) : nullptr;
    };
    scroll->addChildWithAutoPositionWithDelay({makeNamedCard, id});
}

void ListScene::removeCard(Node* card) {
    scroll->removeChildWithAutoPosition(card);
    setEmptyScroll();
}

void ListScene::failDownloading() {
    removeLoader();
    showDisconnect();
    scroll->finishDownloading();
}

// The old panel and the empty-list text go first, so a second failure neither stacks panels nor
// leaves the text underneath. A retry runs startDownload again, and showCards or clearList takes
// the panel away.
void ListScene::showDisconnect() {
    if (hasCards()) return;
    removeDisconnect();
    removeEmptyScrollText();
    Layout* panel = CustomWidgets::createNoConnectionLayout(
        scroll->getContentSize(), [this] { startDownload(); }, QVColor::getDarkGreyBlue());
    panel->setBackgroundColor(getScrollBackgroundColor());
    panel->setLocalZOrder(kAboveList);
    // Or taps would reach the filter panel that it hides.
    panel->setTouchEnabled(true);
    pin(this, named(kDisconnectName, panel), Anchor::TopLeft);
}

void ListScene::removeDisconnect() {
    removeChildByName(kDisconnectName);
}

void ListScene::setEmptyScrollText(const std::string& text) {
    if (!scroll) return;
    removeEmptyScrollText();
    Label* label = wrapped(regularLabel(text, QVFontSize::getM()), 0.85f * scroll->getWidth(), TextAlign::Center);
    pin(scroll, named(kEmptyTextName, label));
}

void ListScene::removeEmptyScrollText() {
    if (scroll) scroll->removeChildByName(kEmptyTextName);
}

// The position comes back before the cards enter, since one that leaves the list as it enters moves the others.
void ListScene::onEnter() {
    if (scroll && wasEntered && !isRunning()) {
        const float height = scroll->getInnerContainerSize().height;
        const float lowest = std::min(scroll->getHeight() - height, 0.f);
        // The saved value is the top edge, so the present height is taken off it. In a view of
        // 1000, a list of 3000 left at -500 saves 2500; if it has grown to 4000, it returns to
        // 2500 - 4000 = -1500, with the same cards in view. The clamp then allows -3000 to 0.
        scroll->setInnerContainerPosition({0, std::clamp(savedScrollPosition - height, lowest, 0.f)});
    }
    ZorvicEnglishBaseScene::onEnter();
    wasEntered = true;
}

void ListScene::onExit() {
    if (scroll) savedScrollPosition = topOf(scroll->getInnerContainer());
    ZorvicEnglishBaseScene::onExit();
}

}  // namespace zorvic
