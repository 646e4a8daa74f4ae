#include "features/dictionary/module.h"

#include "features/dictionary/lists/add_new_word_scene.h"
#include "features/dictionary/lists/dictionary_words_list_scene.h"
#include "features/dictionary/rows/phrase_info_panel.h"
#include "ui/navigation/registry.h"

namespace zorvic {

void registerDictionary(Registry& registry) {
    registry.addScreen<DictionaryWordsListScene>(SceneType::Dictionary);
    registry.addScreen<AddNewWordScene>(SceneType::AddWord);
    registry.addLink("dict", SceneType::Dictionary);
    registry.phraseRow = [](const std::any& record, bool separator) -> Node* {
        const auto* phrase = std::any_cast<PhraseInfoPanel::PhraseInfoPanelStruct>(&record);
        return phrase ? PhraseInfoPanel::create(*phrase, separator) : nullptr;
    };
}

}  // namespace zorvic
