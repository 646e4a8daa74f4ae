#pragma once

#include "features/dictionary/lookup/word_full_info_helper.h"
#include "ui/navigation/popups/zorvic_english_base_bottom_popup.h"
#include "ui/widgets/text/word_popup.h"

namespace zorvic {

class WordInfoPanel;

// The translation of a tapped word, with its sound, a way into and out of the dictionary and a link to the full card.
// SceneManager::showPopup shows it. Its controls are named "add_word", "remove_word" and "more_info". UI thread.
class WordBottomPopup : public ZorvicEnglishBaseBottomPopup {
public:
    static WordBottomPopup* create(WordFullInfoRequestParams params, bool moreInfoDisabled = false);
    static WordBottomPopup* create(WordFullInfoRequestParams params, OnWordPopupOpen onOpen);
    using ZorvicEnglishBaseBottomPopup::init;
    bool init(WordFullInfoRequestParams params, bool moreInfoDisabled, OnWordPopupOpen onOpen);

    // Both also run for a reply that comes after the popup has gone. The first gets the translation.
    std::function<void(const std::string&)> _add_word_callback = [](const std::string&) {};
    std::function<void()> _remove_word_callback = [] {};

protected:
    ~WordBottomPopup() override;

    void initUI() override;
    float getPopupWidth() const override;
    TopType getTopType() const override { return TopType::Transparent; }
    Color getCloseColor() const override { return Color::White; }

private:
    void startDownload();
    void showServiceCard(WordFullInfo card);
    void showOfflineCard();

    void showContent();
    Widget* createStrip(const std::vector<Node*>& labels, float gap) const;
    Node* createHeader() const;
    Node* createControls();
    Node* createSingleWordStrip();
    void showSaved(bool saved);

    void addWord();
    void removeWord();
    void openFullCard();
    void openSingleWord();

    WordFullInfoRequestParams _params;
    WordFullInfo _info;
    WordInfoPanel* _row = nullptr;
    Widget* _add_button = nullptr;
    Widget* _added_widget = nullptr;
    bool _more_info_disabled = false;
    bool _dictionary_changed = false;
};

}  // namespace zorvic
