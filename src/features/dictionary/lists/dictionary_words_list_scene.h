#pragma once

#include "features/dictionary/lists/words_base_list_scene.h"

namespace zorvic {

// The personal dictionary: its words or its phrases, straight from the manager, with an edit mode for deleting them.
// A row is tagged and named with its entry's id. UI thread.
class DictionaryWordsListScene : public WordsBaseListScene {
public:
    void onEnter() override;

protected:
    using CatalogType = ZorvicStructs::VideoDictionaryStructs::CatalogType;

    void initUI() override;
    void initTopAdditionalParams(TopPanel* panel) override;
    void initFilterPanel() override;

    APIManager* getManager() const override;
    std::vector<Catalog> getCatalogs() const override;
    TopPanel::CaptionType getCaptionsType() const override { return TopPanel::ARROWS; }
    void setCatalogInner(int catalog) override;
    void setWordsToDisplay() override {}
    WordInfoPanel::PanelType getWordInfoPanelType() const override;

    // Asks for both lists, and shows the current one.
    void startDownload() override;
    void startDownloadWords();
    void startDownloadPhrases();
    void updateFilter() override;

    void showContent() override;
    void showWords();
    void showPhrases();
    void setEmptyScroll() override;
    // Shows what has changed in the manager since the list was built, without a request.
    virtual void updateContentIfNeed();
    void updateTopInfo();

private:
    std::function<void()> onListLoaded(CatalogType catalog);
    std::function<void()> onListFailed(CatalogType catalog);
    WordInfoPanel* createRow(const WordInfoPanel::WordBaseInfo& word, int id, bool isFirst) const;
    std::vector<WordInfoPanel*> builtRows() const;

    void setEditMode(bool on);
    void editDeleteCallback();
    void deleteEntries(CatalogType catalog, const std::vector<std::string>& ids);
    void removeRows(const std::vector<std::string>& ids);

    bool _isEditMode = false;
    unsigned _shownRevision = 0;
};

}  // namespace zorvic
