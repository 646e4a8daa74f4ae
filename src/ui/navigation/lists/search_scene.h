#pragma once

#include "engine/widgets/edit_box.h"
#include "ui/navigation/lists/list_scene.h"

namespace zorvic {

// A list under a search bar. Only the keyboard's search key sends a request; while the learner types, a veil dims the
// list, and a tap on it abandons the edit. Its parts are named "search_field", "clear" and "veil".
class SearchScene : public ListScene, public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox* box) override;
    void editBoxTextChanged(EditBox* box, const std::string& text) override;
    void editBoxReturn(EditBox* box) override;

protected:
    // Asks for the next page of a text that is never empty. An answer is dropped unless its text is still
    // `currentQuery`; otherwise it ends with finishDownloading or failDownloading.
    virtual void requestList(const std::string& text) = 0;
    // After the cards of an answer are added. Says so when nothing was found.
    void finishDownloading();

    void initUI() override;
    void initTopAdditionalParams(TopPanel* panel) override;
    void closeKeyboard() override;
    void startDownload() override;
    bool isAllDownloadedContent() const override { return false; }
    Size getScrollSize() const override;
    Color getScrollBackgroundColor() const override { return QVColor::getPaleGreyThree(); }

    void setSearchMode(bool on);

    EditBox* editBox = nullptr;
    Widget* clearButton = nullptr;
    Widget* dimmingButton = nullptr;
    // Whether the veil is up.
    bool isSearchMode = false;
    // What the field goes back to when an edit is abandoned.
    std::string committedText;
    // The text whose results the list shows or awaits.
    std::string currentQuery;

private:
    void initSearchBar();
    void initEditBox(Node* field);
    void initVeil();
    void clearEditBox();
    void alphaBtnEvent();
};

}  // namespace zorvic
