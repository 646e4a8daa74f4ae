/*
 * Tests the word and phrase rows together with the shared dictionary manager they act on. Two
 * saved entries have the same word and differ in translation, so a row must pick the right one by
 * meaning. Taps on a row send requests whose replies change the manager, and the rows then show
 * the new state through their saved mark.
 */
#include "features/dictionary/rows/phrase_info_panel.h"
#include "features/dictionary/rows/word_info_panel.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "support/core_test.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

using PanelType = WordInfoPanel::PanelType;

// Searches depth first below root, leaving root itself out, and returns null if nothing has the
// name.
Node* findNamed(Node* root, const std::string& name) {
    for (Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

class DictionaryRows : public CoreTest {
protected:
    DictionaryRows() {
        signIn(7);
        // The manager outlives a single test, so what an earlier one loaded has to go first.
        dictionary.resetManager();
        server.reply("/api/dict2/get_dict_ts.php", R"({"ts":1})");
        server.reply("/api/dict2/mywords.php", R"({"ts":1,"words":[
            {"user_word_id":2,"word":"give up","translation":"бросать"},
            {"user_word_id":1,"word":"give up","translation":"сдаваться"}]})");
        server.reply("/api/dict2/delete.php", R"({"ts":2})");
        dictionary.requestUserWords();
        settle();
    }

    static bool looksSaved(Node* row) { return findNamed(row, "saved_mark"); }

    VideoDictionaryAPIManager& dictionary = *VideoDictionaryAPIManager::getInstance();
    // "gave up" isn't saved itself: the base form leads to both entries, and the translation
    // singles out id 1.
    const WordInfoPanel::WordBaseInfo gaveUp{.word = "gave up", .baseWord = "give up", .translation = "сдаваться"};
};

TEST_F(DictionaryRows, AnExpressionDeletesItsOwnMeaningAndEveryOpenPanelFollows) {
    const PhraseInfoPanel::PhraseInfoPanelStruct phrase{.phrase_en = "He gave up.", .expressions = {gaveUp}};
    PhraseInfoPanel* other = show(PhraseInfoPanel::create(phrase, false));
    PhraseInfoPanel* tapped = show(PhraseInfoPanel::create(phrase, false));
    // Destroyed with this frame.
    PhraseInfoPanel::create(phrase, false);
    // Ends the frame, so the panel that was not shown is gone before the deletion that the others
    // must follow.
    step();
    ASSERT_TRUE(looksSaved(other));

    tap(findNamed(tapped, "button"));
    settle();
    EXPECT_EQ(server.requests("/api/dict2/delete.php").at(0).body, "id=1");
    EXPECT_FALSE(looksSaved(tapped));
    EXPECT_FALSE(looksSaved(other));
}

TEST_F(DictionaryRows, AWordRowSendsOneRequestAtATimeAndMayGoBeforeTheReply) {
    WordInfoPanel* row = show(WordInfoPanel::create(gaveUp, PanelType::WithDictionaryButton, true, true));
    int removals = 0;
    row->word_removed_callback = [&] { ++removals; };
    server.hold("/api/dict2/delete.php");
    tap(findNamed(row, "save"));
    // The first request is still held, so this tap must be ignored; a second deletion would raise
    // removals to 2.
    tap(findNamed(row, "save"));
    server.release("/api/dict2/delete.php");
    settle();
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(looksSaved(row));

    server.reply("/api/dict2/add.php", R"({"ts":3,"words":[{"user_word_id":3,"word":"give up"}]})");
    server.hold("/api/dict2/add.php");
    row->word_added_callback = [] { ADD_FAILURE(); };
    tap(findNamed(row, "save"));
    // The row goes while its request is open. The reply must still reach the dictionary, where
    // word 3 comes first, but not the row's callback.
    row->removeFromParent();
    step();
    server.release("/api/dict2/add.php");
    settle();
    EXPECT_EQ(dictionary._words.front().userWordId, 3);
}

TEST_F(DictionaryRows, ARowIsSelectedOnlyInSelectMode) {
    WordInfoPanel* row = show(WordInfoPanel::create(gaveUp, PanelType::WithoutDictionaryButton, false, false));
    row->setTouchableOnlySelectMode(true);
    tap(row);
    row->setSelected(true);
    EXPECT_FALSE(row->isSelected());

    row->setSelectMode(true);
    tap(row);
    EXPECT_TRUE(row->isSelected());
    // Leaving the mode undoes the selection and its colour, and turns touches off again because of
    // setTouchableOnlySelectMode.
    row->setSelectMode(false);
    EXPECT_FALSE(row->isSelected());
    EXPECT_EQ(row->getBackgroundColor(), Color::White);
    EXPECT_FALSE(row->isTouchEnabled());
}

}  // namespace
}  // namespace zorvic
