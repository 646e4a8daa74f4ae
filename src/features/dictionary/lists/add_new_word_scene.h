#pragma once

#include "model/learner/word.h"
#include "ui/navigation/lists/search_scene.h"

namespace zorvic {

// Searches the service's dictionary, page by page; each row has the button that saves its word. UI thread.
class AddNewWordScene : public SearchScene {
protected:
    void initUI() override;
    void initTopAdditionalParams(TopPanel* panel) override;
    int getPreviewsInRow() const override { return 1; }
    float getHorIndent() const override { return 0; }
    float getVertIndent() const override { return 0; }
    Color getScrollBackgroundColor() const override { return Color::White; }
    void requestList(const std::string& text) override;

private:
    using Words = std::vector<ZorvicStructs::WordFullInfoNamespace::WordBaseInfo>;

    void callbackWordsList(const std::string& query, const Words& words);

    // An older request leaves the loader and the list to this one.
    unsigned _newestRequest = 0;
};

}  // namespace zorvic
