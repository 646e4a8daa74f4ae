/*
 * Looks up, searches, saves and deletes words and phrases through the dictionary endpoints. The
 * lookups run as guest, while the saving tests use two accounts: the learner makes the changes,
 * and demo tries to delete what belongs to the learner. After a change the tests ask for the
 * learner's stamp, which must move when the dictionary changes and stay when a request had no
 * effect. The recordings have a separate test with its own site and media folder.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "service/service_fixture.h"
#include "support/temp_dir.h"

namespace zorvic::service {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kAddPhrase = "/api2/userDictionary/addPhrase?";

// Keeps the order of the list, since several tests check the order as well as the content.
std::vector<std::string> textsOf(const Value& list, const char* member) {
    std::vector<std::string> texts;
    for (const Value& entry : list.elements()) texts.push_back(entry[member].text());
    return texts;
}

std::string idText(const Value& id) {
    return std::to_string(id.integer());
}

class Dictionary : public ServiceTest {
protected:
    // The extra text is appended as it stands, so it must start with "&" and be encoded already.
    Value card(const std::string& word, const std::string& more = {}) {
        return guest.json("/api/dict2/wordinfo.php?word=" + percentEncoded(word) + more);
    }
    Value search(const std::string& query, int offset = 0) {
        return guest.json("/api/dict2/search.php?count=20&q=" + percentEncoded(query) +
                          "&offset=" + std::to_string(offset));
    }
    static Value words(Device& device) { return device.json("/api/dict2/mywords.php?count=-1")["words"]; }
    static Value phrases(Device& device) {
        return device.json("/api2/userDictionary/getAllPhrases?sort=new")["response"]["phrases"];
    }
    /// Whether the learner's stamp has changed since the last call.
    bool stampChanged() {
        const int64_t stamp = learner.json("/api/dict2/get_dict_ts.php")["ts"].integer();
        // Stores the new stamp and compares it with the old one in a single step, so each call
        // sets the baseline for the next, and an extra call would hide a change. The baseline
        // starts at 0, so the first call reports a change for any stamp other than 0.
        return std::exchange(_stamp, stamp) != stamp;
    }

    Device learner = signedIn("new@example.com");
    Device demo = signedIn("demo@example.com");

private:
    int64_t _stamp = 0;
};

TEST_F(Dictionary, AnyFormOfAWordFindsItsCard) {
    // Each row holds the word asked for, its expected base form and the translation. The rows
    // cover capitals, irregular and doubled-consonant forms, a plural and entries of two words.
    const std::array<std::string, 3> cases[] = {
        {"Coffee", "coffee", "кофе"}, {"bought", "buy", "покупать"},       {"stopping", "stop", "прекращать"},
        {"do not", "do not", "не"},   {"give up", "give up", "сдаваться"}, {"children", "child", "ребёнок"},
        {"swum", "swim", "плавать"},  {"color", "color", "цвет"},
    };
    for (const auto& [asked, base, translation] : cases) {
        const Value reply = card(asked);
        const Value& head = reply["word"];
        EXPECT_EQ(head["base_word"].text(), base);
        EXPECT_EQ(head["translation"].text(), translation);
        // Case is ignored here: "Coffee" is its own base form, "bought" is not. The next line ties
        // the two parts of the reply together: baseWord has a description exactly when the word
        // isn't a base form.
        EXPECT_EQ(head["is_base_form"].flag(), lowerAscii(asked) == base);
        EXPECT_EQ(reply["baseWord"]["description"].text().empty(), head["is_base_form"].flag());
        EXPECT_NE(head["transcriptions"][head["word"].text()]["uk"].text(), "") << asked;
    }
    EXPECT_TRUE(card("qqqq")["word"].isNull());
    // The translation picks the verb among the meanings of "rain".
    EXPECT_EQ(card("rain", "&translation=" + percentEncoded("идти (о дожде)"))["word"]["part_of_speech"].text(),
              "verb");
}

TEST_F(Dictionary, ACourseWordHasFormsExamplesAndSlowRecordings) {
    const Value buy = card("buy");
    EXPECT_EQ(buy["forms"].elements().at(2)["words"]["0"].text(), "bought");
    EXPECT_THAT(textsOf(buy["videos"], "phrase_en"),
                ElementsAre("I haven't bought a ticket yet.", "Yes, but I forgot to buy the candles."));
    for (const char* name : {"video_url", "poster_url"}) {
        EXPECT_EQ(guest.send(buy["videos"].elements().at(0)[name].text()).status, kOk);
    }
    // Both lists describe the same recordings, so their lengths must agree.
    EXPECT_EQ(buy["speakers"].elements().size(), buy["speakers_array"].elements().size());
    EXPECT_THAT(buy["speakers"].toJson(), testing::HasSubstr("slow_slt_US"));
    EXPECT_THAT(card("mammal")["speakers"].toJson(), testing::Not(testing::HasSubstr("slow_")));
}

TEST(WordSounds, AreMadeOnDemandForKnownWordsOnly) {
    // The folder is declared before the site and so is destroyed after it, which keeps the
    // recordings in place as long as the site may use them.
    const TempDir media;
    Site site({.mediaFolder = media.path(), .printLetters = false}, "");
    addFeatures(site);
    Device device(site);
    // file_size throws if the file doesn't exist, so this also checks that the recording was
    // really made.
    const auto size = [&](const char* path) { return std::filesystem::file_size(device.send(path).filePath); };
    // The slow recording of the same words lasts longer and so takes more bytes.
    EXPECT_GT(size("/sounds/slow_rms_US_give_up.wav"), size("/sounds/rms_US_give_up.wav"));
    // An unknown word, a name that climbs out of the folder and an unknown voice must all be
    // refused.
    for (const char* path : {"/sounds/rms_US_qqqq.wav", "/sounds/rms_US_../x.wav", "/sounds/bob_US_cat.wav"}) {
        EXPECT_EQ(device.send(path).status, kNotFound) << path;
    }
}

TEST_F(Dictionary, SearchTakesEitherLanguageAndPages) {
    EXPECT_EQ(textsOf(search("Car"), "word").at(0), "car");
    EXPECT_EQ(textsOf(search("Яблоко"), "word").at(0), "apple");
    const auto first = textsOf(search("ca"), "word");
    EXPECT_EQ(first.size(), 20u);
    // Offset 19 skips 19 entries, so the second request starts with the last of the first 20. This
    // shows that the order is stable between requests.
    EXPECT_EQ(textsOf(search("ca", 19), "word").at(0), first.back());
    // A percent sign is the wildcard of SQL's LIKE and would match every word if it weren't taken
    // literally.
    EXPECT_THAT(search("%").elements(), IsEmpty());
}

TEST_F(Dictionary, WordsAreAddedOncePerMeaningAndDeletedByTheirOwnerOnly) {
    const std::string add = "/api/dict2/add.php?word=light";
    const Value entry = learner.json(add + "&post_id=1003&piece_index=1")["words"].elements().at(0);
    EXPECT_EQ(entry["post_id"].integer(), 1003);
    EXPECT_TRUE(stampChanged());
    // Adding the same meaning again changes nothing, so the stamp must stay. A different
    // translation of the same word makes a second entry, listed before the older one.
    learner.json(add);
    EXPECT_FALSE(stampChanged());
    learner.json(add + "&translation=" + percentEncoded("лёгкий"));
    EXPECT_TRUE(stampChanged());
    EXPECT_THAT(textsOf(words(learner), "translation"), ElementsAre("лёгкий", "свет"));
    EXPECT_EQ(learner.userInfo()["user_dictionary"].integer(), 2);
    const Value lesson = learner.json("/api/viriruvuruz/get_info.php?id=1003");
    EXPECT_EQ(lesson["recommended_words"].elements().at(0)["is_added"].integer(), 1);

    // The unknown id 99999 must not keep the valid one from being deleted. Demo sends the same
    // list first and removes nothing.
    const std::string ids = "id=" + idText(entry["user_word_id"]) + ",99999";
    demo.json("/api/dict2/delete.php", ids);
    EXPECT_EQ(words(learner).elements().size(), 2u);
    learner.json("/api/dict2/delete.php", ids);
    EXPECT_TRUE(stampChanged());
    EXPECT_THAT(textsOf(words(learner), "translation"), ElementsAre("лёгкий"));

    EXPECT_EQ(learner.send("/api/dict2/add.php?word=qqqq").status, kBadRequest);
    EXPECT_EQ(guest.send(add).status, kUnauthorized);
    EXPECT_THAT(words(guest).elements(), IsEmpty());
}

TEST_F(Dictionary, AMassImportTakesAllOfItsWordsOrNone) {
    const std::string path = "/api2/dictionary/addWordsFromMassImport";
    const std::string apple = R"({"word_id":")" + idText(card("apple")["word"]["word_id"]) + R"(","translate":""})";
    // The first word is valid and the second isn't. The empty list that follows shows that the
    // valid one wasn't stored either.
    EXPECT_EQ(learner.send(path, "words=[" + apple + R"(,{"word_id":"0"}])").status, kBadRequest);
    EXPECT_THAT(words(learner).elements(), IsEmpty());
    learner.json(path, "words=[" + apple + "]");
    EXPECT_TRUE(stampChanged());
    // The import sent an empty translation, so the one stored here was supplied by the service.
    EXPECT_THAT(textsOf(words(learner), "translation"), ElementsAre("яблоко"));
}

TEST_F(Dictionary, PhrasesAreResolvedFromTheirLesson) {
    // The request gives only the lesson and the position of the phrase; its texts and recording
    // come from the lesson. A position past the end or an unknown postType is therefore answered
    // with not found.
    const Value saved = learner.json(kAddPhrase + "post_id=1004&piece_index=0&postType=post");
    EXPECT_TRUE(stampChanged());
    const Value phrase = phrases(learner).elements().at(0);
    EXPECT_EQ(phrase["id"].integer(), saved["id"].integer());
    EXPECT_EQ(phrase["phrase_ru"].text(), "Где мои ключи?");
    EXPECT_EQ(guest.send(phrase["phrase_audio"].text()).status, kOk);
    for (const char* wrong : {"post_id=1004&piece_index=9&postType=post", "post_id=1004&piece_index=0&postType=x"}) {
        EXPECT_EQ(learner.send(kAddPhrase + wrong).status, kNotFound);
    }

    const std::string ids = "ids=[" + idText(saved["id"]) + "]";
    demo.json("/api2/userDictionary/deletePhrases", ids);
    // Demo's request named the learner's phrase, and the unchanged stamp shows that it had no
    // effect.
    EXPECT_FALSE(stampChanged());
    EXPECT_TRUE(learner.json("/api2/userDictionary/deletePhrases", ids)["status"].flag());
    EXPECT_TRUE(stampChanged());
    EXPECT_THAT(phrases(learner).elements(), IsEmpty());
    EXPECT_EQ(phrases(demo).elements().size(), 4u);
}

}  // namespace
}  // namespace zorvic::service
