/*
 * Makes the dictionary's screens, its "dict" link and two factories known to the registry. Through
 * the factories a word popup or a phrase row can be created without including the classes used
 * here.
 */
#include "features/dictionary/module.h"

#include "features/dictionary/cards/word_bottom_popup.h"
#include "features/dictionary/cards/word_info_scene.h"
#include "features/dictionary/lists/add_new_word_scene.h"
#include "features/dictionary/lists/dictionary_words_list_scene.h"
#include "features/dictionary/rows/phrase_info_panel.h"
#include "ui/navigation/registry.h"

namespace zorvic {

void registerDictionary(Registry& registry) {
    registry.addScreen<DictionaryWordsListScene>(SceneType::Dictionary);
    registry.addScreen<AddNewWordScene>(SceneType::AddWord);
    registry.addScreen<WordInfoScene>(SceneType::WordInfo);
    registry.addLink("dict", SceneType::Dictionary);
    registry.wordPopup = [](const WordFullInfoRequestParams& request, OnWordPopupOpen onOpen) {
        return WordBottomPopup::create(request, std::move(onOpen));
    };
    registry.phraseRow = [](const std::any& record, bool separator) -> Node* {
        // The pointer form of any_cast gives null for another type instead of throwing. The caller
        // then gets a null row and has to allow for it.
        const auto* phrase = std::any_cast<PhraseInfoPanel::PhraseInfoPanelStruct>(&record);
        return phrase ? PhraseInfoPanel::create(*phrase, separator) : nullptr;
    };
}

}  // namespace zorvic
