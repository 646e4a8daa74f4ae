#pragma once

#include "engine/widgets/layout.h"
#include "features/dictionary/lookup/word_full_info_helper.h"

namespace zorvic {

class WordInfoScene;

// The strip under a timed text: the tapped word with its translations over the sentence that it stands in. A tap opens
// the full card; the two zones are named "word_sound" and "add_word". Its parent owns it. UI thread.
class WordInfoBottomPopup : public Layout {
public:
    // Adds it to `parent`, with its lower-left corner at `position`.
    static WordInfoBottomPopup* create(WordFullInfoRequestParams request, Vec2 position, Node* parent,
                                       std::string sentence);
    using Layout::init;
    bool init(WordFullInfoRequestParams request, Vec2 position, Node* parent, std::string sentence);

    void close();
    // For the owner to call after a rotation.
    void updateOrientation();
    void showLoader();
    void removeLoader();

    // It has the back key for as long as it is on stage.
    void onEnter() override;
    void onExit() override;

    // Runs at most once.
    std::function<void()> close_callback = [] {};

protected:
    ~WordInfoBottomPopup() override;

private:
    void startDownload();
    void showCard(WordFullInfo card);
    void rebuildStrips();
    Node* createWordBack();
    Node* createSentenceBack() const;
    void addTexts(Node* strip) const;
    void addSoundZone(Node* strip);
    void addAddZone(Node* strip);
    void showSaved(bool saved);

    void playSound();
    void addWord();
    void openCard();

    WordFullInfoRequestParams _request;
    WordFullInfo _card;
    std::string _sentence;
    bool _loaded = false;
    // Also while the request is under way.
    bool _saved = false;
    Node* _strips = nullptr;
    Widget* _addZone = nullptr;
    Weak<Node> _loader;
    Weak<WordInfoScene> _openCard;
};

}  // namespace zorvic
