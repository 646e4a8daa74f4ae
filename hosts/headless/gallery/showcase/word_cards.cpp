/*
 * Defines gallery pages for touchable words, the word popup and three speaker widgets. The speaker
 * page derives all of its lists from one loop over the same ids and accents, so the widgets can be
 * compared on equal data.
 */
#include "features/dictionary/cards/word_info_bottom_popup.h"
#include "features/dictionary/speakers/audio_speakers_widget.h"
#include "features/dictionary/speakers/speakers_list.h"
#include "features/dictionary/speakers/training_speakers_list.h"
#include "hosts/headless/gallery/showcase.h"
#include "ui/toolkit.h"
#include "ui/widgets/text/translation_widget.h"

namespace zorvic {
namespace {

// One text for each word, so that a script can tap it by name.
const Showcase kWords("TouchableWords", [](Layout* page) {
    // The list starts with a spacer that keeps the first word clear of the top of the page.
    std::vector<Node*> words{spacer(indent(6))};
    for (const char* text :
         {"Don't", "bought", "mammal", "run", "Xyzzyq", R"(<expr data-base="wake up">Wake up</expr>)"}) {
        // Each text goes through wordsOfPhrase, so the entry with expression markup is handled by
        // the same call as the plain words.
        words.push_back(TranslationWidget::create(wordsOfPhrase(text), QVColor::getDarkGreyBlue(),
                                                  QVFontName::getRegularTTF(), QVFontSize::getL()));
    }
    stackDown(page, words, indent(2));
});

const Showcase kStrip("WordAndSentence", [](Layout* page) {
    // The popup is given the page as an argument, so nothing is added to it here. The word keeps
    // its comma, as it would when tapped in a running text.
    WordInfoBottomPopup::create({.word = "Honey,"}, {}, page,
                                "But we have honey for breakfast, and a whole pot of tea!");
});

const Showcase kSpeakers("Speakers", [](Layout* page) {
    constexpr int kCount = 14;
    const std::string accents[] = {"uk", "us", "au", "ir"};
    std::vector<SpeakersList::Speaker> plain;
    std::vector<TrainingSpeakersList::Speaker> training;
    std::vector<AudioSpeakersWidget::Speaker> keyed;
    for (int id = 1; id <= kCount; ++id) {
        // The remainder cycles through the four accents. Ids start at 1, so id 1 gets "us", id 3
        // "ir", id 4 "uk" and id 14 "au".
        const std::string& accent = accents[id % std::size(accents)];
        // The three widgets have different Speaker types: the first wants a converted accent, the
        // second the string itself, and the third pairs of names and strings.
        plain.push_back({id, ZorvicStructs::WordFullInfoNamespace::convertAccent(accent), ""});
        training.push_back({id, "", accent});
        keyed.push_back({{"id", std::to_string(id)}, {"accent", accent}});
    }
    SpeakersList* list = SpeakersList::create({page->getWidth(), dp(200)}, plain);
    // The lists start different speakers, 1 here and 2 in the next, so each shows a playing item
    // of its own.
    list->playSpeaker(1);
    TrainingSpeakersList* cards = TrainingSpeakersList::create({page->getWidth(), dp(200)}, training, 0.9f);
    cards->playSpeaker(2);
    stackDown(page,
              {spacer(indent(6)), list, cards, AudioSpeakersWidget::create({page->getWidth(), dp(110)}, keyed, true)},
              indent(4));
});

}  // namespace
}  // namespace zorvic
