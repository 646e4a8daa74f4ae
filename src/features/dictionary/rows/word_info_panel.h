#pragma once

#include "engine/widgets/layout.h"
#include "model/learner/dictionary.h"

namespace zorvic {

class SaveButton;

// The row of a word in every list, as wide as the screen: its sound, the word and the translation. A tap opens the full
// card, or in select mode toggles a mark. Its buttons are named "sound" and "save". UI thread.
class WordInfoPanel : public Layout {
public:
    using WordBaseInfo = ZorvicStructs::WordFullInfoNamespace::WordBaseInfo;
    using Callback = std::function<void()>;

    enum class PanelType { WithDictionaryButton, WithoutDictionaryButton };

    // A width of 0 is the screen's.
    static WordInfoPanel* create(const WordBaseInfo& word, PanelType type, bool topLine, bool bottomLine,
                                 float width = 0);
    using Layout::init;
    bool init(const WordBaseInfo& word, PanelType type, bool topLine, bool bottomLine, float width);

    // Leaving the mode clears the selection.
    void setSelectMode(bool on);
    // Only in select mode; `selected_callback` does not run.
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    void setTouchableOnlySelectMode(bool only);

    const WordBaseInfo& getWord() const { return _word; }
    bool isWordInDictionary() const;
    ZorvicStructs::VideoDictionaryStructs::AddWordParameter generateAddWordParameter() const;
    // Redraws the add or remove button.
    void updateWordStatus();
    // Each call takes the next speaker.
    void playSound();

    Callback word_added_callback = [] {};
    Callback word_removed_callback = [] {};
    // Before the sound starts.
    Callback audio_btn_pressed_callback = [] {};
    // The card keeps a copy, which can outlive the row and its screen: use `guarded`.
    Callback word_info_scene_close_callback = [] {};
    Callback selected_callback = [] {};

private:
    void touchListener(TouchEvent event);
    void openCard();
    void addButtons(PanelType type);
    void showSelection();

    WordBaseInfo _word;
    size_t _speakerIndex = 0;
    bool _selectMode = false;
    bool _selected = false;
    bool _touchableOnlySelectMode = false;
    SaveButton* _saveButton = nullptr;
    Node* _checkIcon = nullptr;
};

}  // namespace zorvic
