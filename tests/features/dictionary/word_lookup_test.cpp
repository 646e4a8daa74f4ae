/*
 * Checks how a tapped or requested word is turned into a dictionary query, and what comes back
 * from the server or the bundled dictionary. The text cases are tables of input and expected
 * output run through pure helpers, while the lookups use the core fixture and its loopback server.
 * Between them they fix the normalisation rules, the order of the request parameters and the shape
 * of an offline card.
 */
#include "features/dictionary/lookup/local_dictionary_helper.h"
#include "features/dictionary/lookup/word_texts.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using testing::EndsWith;
using Cases = std::vector<std::pair<std::string, std::string>>;
using WordLookup = CoreTest;

TEST(WordTexts, ATappedWordIsReducedToOneThatADictionaryHas) {
    // The steps run from the inside out: letters, then the dialogue dash, then apostrophes. Only
    // one leading dash goes, so "--hi" becomes "-hi", and a lone "-" is kept so that the result is
    // not empty. "CAN'T" and "won't" need forms of their own, since cutting "n't" would leave "ca"
    // and "wo".
    const Cases cases{{"Hello!", "hello"},     {"- Hello", "hello"}, {"--hi", "-hi"},        {"-", "-"},
                      {"It's", "it"},          {"we'll", "we"},      {"Don't", "do not"},    {"CAN'T", "cannot"},
                      {"won't", "will not"},   {"dogs'", "dogs"},    {"Ain't,", "ain't"},    {"o'clock", "o'clock"},
                      {"shan't", "shall not"}, {"n't", "n't"},       {"the cat", "the cat"}, {"", ""}};
    for (const auto& [tapped, expected] : cases) {
        EXPECT_EQ(WordTexts::checkForApostrophes(WordTexts::fixDialogueSymbols(WordTexts::lettersOf(tapped))),
                  expected);
    }
}

TEST(WordTexts, TheFullCardDropsEachLeadingParticleOnce) {
    // The order in which particles are tried shows here: after "to" is dropped a following "the"
    // goes too, but a following "a" stays. A particle must be a whole word with something after
    // it, so "another" and "to" are unchanged.
    const Cases cases{{"  The  Cat", "cat"},     {"an apple", "apple"},     {"to", "to"},
                      {"to the house", "house"}, {"to a house", "a house"}, {"another", "another"}};
    for (const auto& [word, expected] : cases) {
        EXPECT_EQ(WordFullInfoHelper::fixRequestParams({.word = word}).word, expected);
    }
}

TEST(WordTexts, TheTranslationsLineSkipsWhatItHoldsAlready) {
    const WordFullInfo card{.baseInfo = {.translation = "бегать"},
                            .partsOfSpeech = {{.values = {"бег", "", "гнать"}}, {.values = {"гнать", "ход"}}}};
    // "бег" is left out because the line already contains it inside "бегать", so this is a
    // substring test and not a comparison of whole entries. The empty value and the second "гнать"
    // are skipped as well.
    EXPECT_EQ(WordTexts::translationsLine(card), " — бегать, гнать, ход");
}

TEST_F(WordLookup, TheRequestCarriesOnlyWhatIsGivenAndFailsOnlyWithoutJson) {
    const std::string path = "/api/dict2/wordinfo.php";
    std::string outcomes;
    const auto ask = [&](const WordFullInfoRequestParams& params, const std::string& reply) {
        server.reply(path, reply);
        WordFullInfoHelper::requestFullInfo(
            params, [&](WordFullInfo) { outcomes += "card "; }, [&] { outcomes += "failure "; });
        settle();
        return server.requests(path).back().target;
    };
    // A post_id of 0 is still sent because it was given, while fields left unset do not appear. An
    // empty object counts as a card.
    EXPECT_THAT(ask({.word = "sun", .post_id = 0, .piece_index = 3}, "{}"),
                EndsWith("&word=sun&post_id=0&piece_index=3"));
    // The expression form also replaces the word, so "looked" is never sent. Spaces and "&" are
    // percent-encoded, which keeps "a&b" from splitting into two parameters.
    EXPECT_THAT(ask({.word = "looked", .expression_form = "look up", .translation = "a&b"}, "<html>"),
                EndsWith("&word=look%20up&expression_form=look%20up&translation=a%26b"));
    EXPECT_EQ(outcomes, "card failure ");
}

TEST_F(WordLookup, TheOfflineCardHasTheMainTranslationAndOneBlockOfTheRest) {
    const std::vector<std::string> all = LocalDictionaryHelper::getTranslations("Run");
    // Guards all[0] and begin() + 1 below, and makes sure there is at least one translation for
    // the second block.
    ASSERT_GE(all.size(), 2u);
    // The expression form wins over "ran" here too, and "run" finds the same list as "Run" above.
    const WordFullInfo card = LocalDictionaryHelper::getCard({.word = "ran", .expression_form = "run"});
    EXPECT_EQ(card.baseInfo.word, "run");
    EXPECT_EQ(card.baseInfo.translation, all[0]);
    ASSERT_EQ(card.partsOfSpeech.size(), 1u);
    EXPECT_EQ(card.partsOfSpeech[0].values, std::vector(all.begin() + 1, all.end()));
    // Words with no entry, including an empty one and a path separator, give a card with an empty
    // word.
    for (const char* unknown : {"", "xyzzyq", "/", "ё"}) {
        EXPECT_EQ(LocalDictionaryHelper::getCard({.word = unknown}).baseInfo.word, "");
    }
}

TEST_F(WordLookup, RandomWordsComeInFullOrNotAtAll) {
    EXPECT_EQ(LocalDictionaryHelper::getRandomEnWords(5).size(), 5u);
    EXPECT_EQ(LocalDictionaryHelper::getRandomLocaleWords(3).size(), 3u);
    EXPECT_TRUE(LocalDictionaryHelper::getRandomEnWords(0).empty());
    // When the requested number cannot be supplied the result is empty, not a shorter list.
    EXPECT_TRUE(LocalDictionaryHelper::getRandomWords(2, "local_dictionary/ru/a.json").empty());
}

}  // namespace
}  // namespace zorvic
