/*
 * Drives the dictionary's popups, the word strip, the full card and the speaker and video widgets
 * through taps and back presses, against a loopback server and a recording Java bridge. The
 * fixture loads a blank Feed screen, scripts the replies and fills the shared dictionary manager,
 * so a test begins with saved words already in place. A test then replaces a reply where it needs
 * another one, opens a view, lets it finish and checks what is shown, requested or played. Replies
 * have to be set before the action that asks for them.
 */
#include "engine/scene/stage.h"
#include "features/dictionary/cards/video_previews_widget.h"
#include "features/dictionary/cards/word_bottom_popup.h"
#include "features/dictionary/cards/word_info_bottom_popup.h"
#include "features/dictionary/cards/word_info_scene.h"
#include "features/dictionary/module.h"
#include "features/dictionary/speakers/audio_speakers_widget.h"
#include "features/dictionary/speakers/speakers_list.h"
#include "features/dictionary/speakers/training_speakers_list.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "support/navigation_test.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kCardPath[] = "/api/dict2/wordinfo.php";
constexpr char kAddPath[] = "/api/dict2/add.php";
constexpr char kDeletePath[] = "/api/dict2/delete.php";

class WordCards : public NavigationTest {
protected:
    WordCards() {
        registerDictionary(registry());
        addBlankScreens({SceneType::Feed});
        SceneManager::loadScene(SceneType::Feed);
        ConnectionStatusHelper::connectEventInner();
        server.reply("/api/dict2/get_dict_ts.php", R"({"ts":1})");
        // Both saved entries share word_id 9 and differ in user_word_id and translation, so a
        // deletion that went by the word alone could not tell them apart.
        server.reply("/api/dict2/mywords.php", R"({"ts":1,"words":[
            {"user_word_id":2,"word_id":9,"word":"spring","translation":"пружина"},
            {"user_word_id":1,"word_id":9,"word":"spring","translation":"весна"}]})");
        server.reply(kCardPath, R"({"word":{"word_id":9,"word":"spring","translation":"весна"}})");
        server.reply(kDeletePath, R"({"ts":2})");
        // The manager is a singleton that outlives a test, so its old state is cleared before the
        // words are requested. The list and its ts reply must be scripted by then.
        VideoDictionaryAPIManager::getInstance()->resetManager();
        VideoDictionaryAPIManager::getInstance()->requestUserWords();
        settle();
    }

    static void finish() {
        settle();
        finishTransition();
    }
    // The last letter of each URL that has been played.
    std::string played() const {
        std::string letters;
        // The URL is the last argument of the recorded call, and its last character is the letter
        // that sound() appended. Letters come in call order, so one string checks which sounds
        // were played, how often and in what order.
        for (const auto& call : java.calls("createWithURL")) letters += std::get<std::string>(call.back()).back();
        return letters;
    }
    std::string sound(char letter) const { return server.url("/") + letter; }
};

TEST_F(WordCards, ThePopupDeletesItsOwnMeaningAndThenAsksForTheCardAgain) {
    // The capitalised "Spring" still matches the saved "spring" whose translation is the one on
    // the card, which is why there is no add button at first.
    SceneManager::showPopup(WordBottomPopup::create({.word = "Spring"}));
    finish();
    EXPECT_FALSE(findShown("add_word"));
    tapOn("remove_word");
    settle();
    // The card reads "весна", so that entry goes and "пружина" stays, although both belong to the
    // same word.
    EXPECT_THAT(VideoDictionaryAPIManager::getInstance()->_words,
                ElementsAre(testing::Field(&VideoDictionaryAPIManager::WordBaseInfo::translation, "пружина")));
    EXPECT_TRUE(findShown("add_word"));
    tapOn("more_info");
    finish();
    // One request came from the popup and the second from opening the full card after the
    // deletion.
    EXPECT_EQ(server.requests(kCardPath).size(), 2u);
}

TEST_F(WordCards, TheOwnerHearsOfOneClosingThroughBothHandOvers) {
    std::string heard;
    WordBottomPopup* popup =
        WordBottomPopup::create({.word = "spring up", .is_expression = true, .source_word = "spring"},
                                [&](ZorvicEnglishBaseBottomPopup* opened) { heard += opened ? "popup " : "card "; });
    popup->_close_callback = [&] { heard += "closed"; };
    SceneManager::showPopup(popup);
    finish();
    tapOn(tr("audiozorvics_show_translate"));
    finish();
    EXPECT_TRUE(topScreen<BlankScreen>()->isCovered());
    tapOn("more_info");
    finish();
    EXPECT_EQ(heard, "popup popup card ");
    // Three views were opened with two requests between them, so one of the hand-overs reuses a
    // card that is already loaded.
    EXPECT_EQ(server.requests(kCardPath).size(), 2u);
    pressBackKey();
    finish();
    // The close callback was set on the first popup only, yet it runs once, after the last view in
    // the chain has closed. Running it at a hand-over would put "closed" earlier in the string.
    EXPECT_EQ(heard, "popup popup card closed");
    EXPECT_FALSE(topScreen<BlankScreen>()->isCovered());
}

TEST_F(WordCards, APopupThatIsSlidingAwayIgnoresItsReply) {
    server.reply(kCardPath, "{}");
    SceneManager::showPopup(WordBottomPopup::create({.word = "xyzzyq"}));
    // Back is pressed before anything is settled, so the reply without a word reaches a popup that
    // is already leaving. The second popup below stays open and does show the message box.
    pressBackKey();
    finish();
    EXPECT_TRUE(java.calls("showMessageBox").empty());
    SceneManager::showPopup(WordBottomPopup::create({.word = "xyzzyq"}));
    finish();
    EXPECT_EQ(java.calls("showMessageBox").size(), 1u);
}

TEST_F(WordCards, AnEmptyCardCannotBeAdded) {
    server.reply(kCardPath, "{}");
    WordInfoBottomPopup::create({.word = "xyzzyq"}, {}, topScreen(), "Say xyzzyq.");
    finish();
    tapOn("word_strip");
    finish();
    EXPECT_TRUE(findShown("slow_speed"));
    EXPECT_FALSE(findShown("add_word"));
}

TEST_F(WordCards, TheStripRestoresAFailedAddSoundsOnceAndClosesOnce) {
    // The same sound is named in both "speakers" and "speakers_array", and played() must still end
    // up as a single "a".
    server.reply(kCardPath, R"({"word":{"word":"honey","translation":"мёд"},"speakers":[")" + sound('a') +
                                R"("],"speakers_array":[{"id":"1","slug":"/a"}]})");
    server.reply(kAddPath, "", 500);
    // The Ref keeps the strip usable after the back key has detached it, as getParent() and
    // close() are called on it afterwards.
    const Ref<WordInfoBottomPopup> strip = WordInfoBottomPopup::create({.word = "Honey!"}, {}, topScreen(), "Honey!");
    int closings = 0;
    strip->close_callback = [&] { ++closings; };
    finish();
    // Holding the reply leaves the add request open, so the mark can be seen before the failure
    // arrives. The orientation update in between must not lose it.
    server.hold(kAddPath);
    tapOn("add_word");
    strip->updateOrientation();
    EXPECT_TRUE(findShown("saved_mark"));
    server.release(kAddPath);
    settle();
    EXPECT_FALSE(findShown("saved_mark"));
    EXPECT_EQ(played(), "a");
    pressBackKey();
    EXPECT_EQ(strip->getParent(), nullptr);
    // The back key has closed the strip already. This second close() must not run the callback
    // again, so the count stays at 1.
    strip->close();
    EXPECT_EQ(closings, 1);
}

TEST_F(WordCards, InLandscapeTheStripDropsItsSentenceAndReopensItsCard) {
    const Ref<WordInfoBottomPopup> strip = WordInfoBottomPopup::create({.word = "spring"}, {}, topScreen(), "At last");
    finish();
    tapOn("word_strip");
    finish();
    java.answer("isLandscapeNow", true);
    // Width and height are both read before the call changes them, which swaps the two. The strip
    // reads the new size in updateOrientation(), so that call has to come after this one.
    Stage::setVisibleSize({visibleHeight(), visibleWidth()});
    strip->updateOrientation();
    finish();
    EXPECT_EQ(strip->getContentSize(), (Size{visibleWidth(), dp(100)}));
    EXPECT_TRUE(findShown("slow_speed"));

    // Back closes only the reopened card. The strip underneath keeps its parent.
    pressBackKey();
    finish();
    EXPECT_FALSE(findShown("slow_speed"));
    EXPECT_NE(strip->getParent(), nullptr);
}

TEST_F(WordCards, AddingFromTheFullCardShrinksItsHeaderUnderTheWord) {
    server.reply(kAddPath, R"({"ts":2,"words":[{"user_word_id":3,"word":"tea","translation":"чай"}]})");
    const WordFullInfo card{.baseInfo = {.postId = 12, .word = "tea", .translation = "чай"}, .transcriptionUs = "ti"};
    std::string added;
    WordInfoScene::showWithInfo(card, {})->add_word_callback = [&](const std::string& text) { added = text; };
    finish();
    // Nodes are looked up by their visible text each time, so the positions stay comparable even
    // if the header rebuilds its labels after the add.
    const auto topOfText = [](const char* text) { return findShown(text)->getWorldBox().top(); };
    const float word = topOfText("tea");
    const float transcription = topOfText("[ti]");
    tapOn("add_word");
    finish();
    EXPECT_THAT(server.requests(kAddPath).at(0).target, HasSubstr("post_id=12"));
    EXPECT_EQ(added, "чай");
    EXPECT_FALSE(findShown("add_word"));
    EXPECT_NEAR(topOfText("tea"), word, 1);
    // World y grows upwards, so adding dp(84) means the transcription moved up into the room the
    // add button left, while the word kept its place.
    EXPECT_NEAR(topOfText("[ti]"), transcription + dp(84), 1);
}

TEST_F(WordCards, TheSoundButtonsKeepTheirOwnTurnsAndOutliveTheirPlayer) {
    WordInfoScene::showWithInfo({.baseInfo = {.word = "tea", .speakers = {{.url = sound('a')}, {.url = sound('b')}}}},
                                {});
    finish();
    const auto playThrough = [](const char* button, const char* covered, float speed) {
        tapOn(button);
        // The newest player belongs to the tap just made. Ending it by id stands in for the sound
        // running out, after which the covered button must come back.
        const AudioPlayer player = AudioPlayer::players().back();
        EXPECT_EQ(player.getSpeed(), speed);
        EXPECT_TRUE(findShown("head") && !findShown(covered));
        AudioPlayer::endPlayEvent(player.id());
        step();
        EXPECT_TRUE(!findShown("head") && findShown(covered));
    };
    playThrough("slow_speed", "normal_speed", 0.5f);
    playThrough("normal_speed", "slow_speed", 1);
    // Releasing the players must not reset the turns or break the buttons. The next slow tap goes
    // on with the second speaker.
    AudioPlayer::releaseAll();
    playThrough("slow_speed", "normal_speed", 0.5f);
    playThrough("slow_speed", "normal_speed", 0.5f);
    // Slow plays a, normal starts its own round at a, slow moves on to b, and slow then wraps to
    // a. One shared counter would give "abab".
    EXPECT_EQ(played(), "aaba");
}

TEST_F(WordCards, AVideoPageIsAsHighAsItsOwnText) {
    WordFullInfo card;
    card.videos = {{.phraseEn = "One", .phraseRu = "Раз"}, {.phraseEn = "One\nTwo", .phraseRu = "Раз"}};
    VideoPreviewsWidget* videos = pin(topScreen(), VideoPreviewsWidget::create({640, 360}, card));
    const float height = videos->getHeight();
    const float line = findShown("One")->getHeight();
    float reported = 0;
    // The height is read inside the callback, so the widget must have its new size before it
    // reports. If no report comes, the value stays 0 and the check fails.
    videos->resizeCallback = [&] { reported = videos->getHeight(); };
    EXPECT_FALSE(findShown("previous_example"));
    tapOn("next_example");
    EXPECT_NEAR(reported, height + line, 1);
    EXPECT_TRUE(findShown("previous_example") && !findShown("next_example"));

    // It has no address to play from.
    tapOn("play_example");
    step(2);
    EXPECT_TRUE(findShown("play_example"));
}

TEST_F(WordCards, SpeakerListsGoRound) {
    const Size size{600, 200};
    SpeakersList* list = show(SpeakersList::create(size, {{.url = sound('a')}, {.url = sound('b')}}));
    for (int turn = 0; turn < 3; ++turn) list->nextSpeaker();
    list->playSpeaker(7);
    // Three turns over two speakers give a, b, a. Index 7 is out of range and gives a, not the b
    // that 7 % 2 = 1 would pick.
    EXPECT_EQ(played(), "abaa");

    auto* cards = show(TrainingSpeakersList::create(size, {{.url = sound('c')}, {.url = sound('d')}}, 1));
    cards->nextSpeaker();
    cards->nextSpeaker();
    finishTransition();
    // The second call comes while the first card is still moving and adds no sound, so two calls
    // add one c. After the transition the next call reaches d.
    EXPECT_EQ(played(), "abaac");
    cards->nextSpeaker();
    finishTransition();
    EXPECT_NEAR(cards->getChildByTag(1)->getWorldBox().center().x, cards->getWorldBox().center().x, 1);

    std::vector<AudioSpeakersWidget::Speaker> many;
    for (char letter = 'A'; letter <= 'T'; ++letter) many.push_back({{"url", sound(letter)}});
    AudioSpeakersWidget* faces = show(AudioSpeakersWidget::create(size, many, true));
    for (int turn = 0; turn < 15; ++turn) faces->nextSpeaker();
    // Of the 20 speakers given, A to T, only the first 14 take part. Turn 14 plays N and turn 15
    // is back at A.
    EXPECT_EQ(played(), "abaacdABCDEFGHIJKLMNA");
}

}  // namespace
}  // namespace zorvic
