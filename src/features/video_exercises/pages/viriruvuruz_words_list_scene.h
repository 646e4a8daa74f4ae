#pragma once

#include "features/dictionary/lists/words_base_list_scene.h"

namespace zorvic {

// The words that the manager's current exercise recommends. UI thread.
class ViriruvuruzWordsListScene : public WordsBaseListScene {
private:
    void setWordsToDisplay() override;
    WordInfoPanel::PanelType getWordInfoPanelType() const override {
        return WordInfoPanel::PanelType::WithDictionaryButton;
    }
};

}  // namespace zorvic
