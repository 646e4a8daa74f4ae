#pragma once

#include "features/dictionary/rows/word_info_panel.h"
#include "ui/navigation/lists/list_scene.h"

namespace zorvic {

// The base of the screens that list words, one row to a line. A derived screen says which words, and which kind of
// row. Rows are built as the learner nears them. UI thread.
class WordsBaseListScene : public ListScene {
protected:
    // Fills `words`, in display order.
    virtual void setWordsToDisplay() = 0;
    virtual WordInfoPanel::PanelType getWordInfoPanelType() const = 0;
    virtual void showContent();

    void initTopAdditionalParams(TopPanel* panel) override;
    void startDownload() override;
    int getPreviewsInRow() const override { return 1; }
    float getHorIndent() const override { return 0; }
    float getVertIndent() const override { return 0; }
    Color getScrollBackgroundColor() const override { return Color::White; }

    // Rows read it when they are built, so it must not change after showContent.
    std::vector<WordInfoPanel::WordBaseInfo> words;
};

}  // namespace zorvic
