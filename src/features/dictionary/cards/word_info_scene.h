#pragma once

#include "features/dictionary/lookup/word_full_info_helper.h"
#include "ui/navigation/sheets/qv_base_bottom_scene.h"

namespace zorvic {

class VideoPreviewsWidget;
class ZorvicEnglishBaseBottomPopup;

// The full card of a word: a fixed header over its transcriptions, meanings, and video examples or forms. UI thread.
class WordInfoScene : public QVBaseBottomScene {
public:
    // Both show the sheet, and give null only when it is not registered. `fixRequest` cleans the word up first.
    static WordInfoScene* showWithRequest(const WordFullInfoRequestParams& request, bool fixRequest);
    static WordInfoScene* showWithInfo(const WordFullInfo& card, const WordFullInfoRequestParams& request);

    void initWithRequest(const WordFullInfoRequestParams& request, bool fixRequest);
    void initWithInfo(WordFullInfo card, WordFullInfoRequestParams request);
    void update(float seconds) override;
    // Builds the sheet anew for the size that the screen has now.
    void updateOrientation() override;

    // Gets the translation that the card's own button has added, also when the card has been closed meanwhile.
    std::function<void(const std::string&)> add_word_callback = [](const std::string&) {};

protected:
    void initUI() override;
    void showContent() override {}
    std::string getTopTitle() const override;

private:
    void addMainPanel();
    void fitBodyUnderMainPanel();
    void addVideoExamplesPanel();
    void showTab(bool examples);
    void showMeaning(const std::string& translation);
    void addWord();
    void removeAddButton();

    Size _builtFor;
    WordFullInfo _card;
    WordFullInfoRequestParams _request;
    Layout* _mainPanel = nullptr;
    Node* _headword = nullptr;
    Widget* _addButton = nullptr;
    VideoPreviewsWidget* _videos = nullptr;
    Weak<ZorvicEnglishBaseBottomPopup> _meaningPopup;
};

}  // namespace zorvic
