/*
 * Opens the dictionary screen on word lists of different lengths and counts the row widgets in the
 * scene, which must depend on what fits the screen and not on the length of the list.
 */
#include "features/dictionary/module.h"
#include "features/dictionary/rows/word_info_panel.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "support/navigation_test.h"

namespace zorvic {
namespace {

int countRows(const Node* root) {
    int count = dynamic_cast<const WordInfoPanel*>(root) ? 1 : 0;
    for (const Node* child : root->getChildren()) count += countRows(child);
    return count;
}

class DictionaryScreen : public NavigationTest {
protected:
    DictionaryScreen() { registerDictionary(registry()); }

    int rowsBuiltFor(int wordCount) {
        JsonValue words = JsonValue::array();
        for (int id = 1; id <= wordCount; ++id) {
            words.push(JsonValue::object({{"user_word_id", id}, {"word", "word" + std::to_string(id)}}));
        }
        const std::string reply = JsonValue::object({{"ts", wordCount}, {"words", words}}).toString();
        server.reply("/api/dict2/get_dict_ts.php", JsonValue::object({{"ts", wordCount}}).toString());
        server.reply("/api/dict2/mywords.php", reply);
        // Drops the list of the previous call, since the manager is shared by both.
        VideoDictionaryAPIManager::getInstance()->resetManager();
        SceneManager::loadScene(SceneType::Dictionary);
        settle();
        step();
        // The word with the highest id must be on show, which proves that the new list has arrived
        // before the rows are counted.
        EXPECT_TRUE(findShown("word" + std::to_string(wordCount)));
        return countRows(scene());
    }
};

TEST_F(DictionaryScreen, AHugeDictionaryBuildsNoMoreRowsThanASmallOne) {
    const int few = rowsBuiltFor(50);
    EXPECT_LT(few, 50);
    EXPECT_EQ(rowsBuiltFor(5000), few);
}

}  // namespace
}  // namespace zorvic
