#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/navigation/zorvic_english_base_scene.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"

namespace zorvic {

class APIManager;
class FilterPanel;

// The base of every screen that lists cards or rows: the list, the filter panel of a screen with a manager, a caption
// for each catalogue, and the empty and no-connection states. The derived screen brings the content:
//
//     void BooksListScene::startDownload() {
//         requestPage(books(), [this](const auto& page) { showCards(page, createBookCard); });
//     }
class ListScene : public ZorvicEnglishBaseScene {
public:
    // Its number in the manager, and its caption.
    using Catalog = std::pair<int, std::string>;

    ListScene();
    void onEnter() override;
    void onExit() override;

protected:
    // Asks for the next page, or for everything, and fills the list. Also runs for a retry and a pull past the end.
    virtual void startDownload() = 0;
    virtual Color getScrollBackgroundColor() const = 0;

    virtual APIManager* getManager() const { return nullptr; }
    // A screen with catalogues has a manager.
    virtual std::vector<Catalog> getCatalogs() const { return {}; }
    virtual TopPanel::CaptionType getCaptionsType() const { return TopPanel::DROPDOWN; }
    virtual void setCatalogInner(int /*catalog*/) {}
    // Whether one startDownload brings the whole list.
    virtual bool isAllDownloadedContent() const { return true; }
    // Whether the list is now one column of categories, without the filter panel.
    virtual bool isCategoryScroll() const { return false; }
    // The place to call setEmptyScrollText, if the list is empty.
    virtual void setEmptyScroll() {}

    virtual int getPreviewsInRow() const;
    virtual float getHorIndent() const;
    virtual float getVertIndent() const;
    virtual float getPreviewWidth() const;
    virtual Size getScrollSize() const;

    // Ends with the first startDownload.
    void initUI() override;
    void initTopAdditionalParams(TopPanel* panel) override;
    virtual void initFilterPanel();
    virtual void openSortPopup(Widget* sender, TouchEvent event);

    // Empties the list and loads it anew.
    virtual void updateFilter();
    void setCatalog(int catalog);
    bool isActiveCatalog(int catalog) const;
    // Drops the manager's previews from memory; cached files stay.
    void clearCache();
    void setScrollMode();

    // Does nothing while cards are shown. There is never more than one panel.
    virtual void showDisconnect();
    virtual void removeDisconnect();
    void setEmptyScrollText(const std::string& text);
    virtual void removeEmptyScrollText();

    bool hasCards() const { return !scroll->getAutopositionChildren().empty(); }
    // Drops the cards, the queued ones, the empty-list text and the no-connection panel, and goes back to the top.
    void clearList();
    // Queues a card under that name. If there is one already, a Preview refreshes itself and nothing is added.
    void addCard(const std::string& id, std::function<Node*()> makeCard);
    // Closes the gap, then calls setEmptyScroll.
    void removeCard(Node* card);
    // Takes away the no-connection panel, adds a card for each preview record, then calls setEmptyScroll.
    template <class Record, class MakeCard>
    void showCards(const std::vector<Record>& records, MakeCard makeCard);
    // The usual startDownload over a PreviewManager, with the loader and the failure. `show` gets what is cached, if
    // anything, and the service's page, in either order.
    template <class Manager, class Show>
    void requestPage(Manager& manager, Show show);
    // Ends a request that failed: no loader, and the no-connection panel if the list is empty.
    void failDownloading();

    DynamicLoadingScrollView* scroll = nullptr;
    // Null without a manager.
    FilterPanel* filterPanel = nullptr;
    float previewWidth;
    bool wasEntered = false;
    int previewsInRow = 1;
    float horIndent = 0;
    float vertIndent = 0;
    // Of the content's top edge, which stays where it is when a late page makes the covered list longer.
    float savedScrollPosition = 0;
};

template <class Record, class MakeCard>
void ListScene::showCards(const std::vector<Record>& records, MakeCard makeCard) {
    removeDisconnect();
    if (!records.empty()) removeEmptyScrollText();
    for (const Record& record : records) addCard(record.syncInfo.id, [record, makeCard] { return makeCard(record); });
    setEmptyScroll();
}

template <class Manager, class Show>
void ListScene::requestPage(Manager& manager, Show show) {
    if (!hasCards()) showLoader();
    const auto onPage = [this, show](const typename Manager::List& page) {
        removeLoader();
        show(page);
        scroll->finishDownloading();
    };
    const auto onCached = [this, show](const typename Manager::List& cached) {
        if (cached.empty()) return;
        removeLoader();
        show(cached);
    };
    manager.requestList(guarded(this, onPage), guarded(this, onCached), guarded(this, [this] { failDownloading(); }));
}

}  // namespace zorvic
