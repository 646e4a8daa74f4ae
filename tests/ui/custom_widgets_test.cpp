/*
 * Builds the prepared blocks of CustomWidgets, taps them and reads what comes out: child labels,
 * geometry, callbacks or the recorded Java "openURL" calls. Link tests go through one fixture
 * helper that shows a comment, taps a letter and returns the address opened. Callback tests look
 * at the scene from inside the callback, which tells whether a panel is still there at that
 * moment.
 */
#include "support/core_test.h"
#include "ui/toolkit.h"
#include "ui/widgets/factory/comment_layout.h"
#include "ui/widgets/factory/exercise_controls.h"
#include "ui/widgets/factory/status_blocks.h"
#include "ui/widgets/factory/texts.h"

namespace zorvic {
namespace {

using namespace CustomWidgets;
using testing::ElementsAre;

class CustomWidgetsTest : public CoreTest {
protected:
    static Label* labelAt(const Node* block, size_t index) {
        return dynamic_cast<Label*>(block->getChildren().at(index).get());
    }

    static std::vector<std::string> textsOf(const Node* block) {
        std::vector<std::string> texts;
        for (size_t index = 0; index < block->getChildren().size(); ++index) {
            texts.push_back(labelAt(block, index)->getString());
        }
        return texts;
    }

    // What a tap on that letter of the comment opens.
    std::string openedBy(const std::string& comment, int letter, float width = 700) {
        Layout* block = show(createCommentLayout(width, comment, QVFontName::getRegularTTF(), 20, {}, {}));
        // The log may already hold links from earlier calls in the same test, so only a grown
        // count proves that this tap opened something.
        const size_t before = java.calls("openURL").size();
        tap(labelAt(block, 0)->getLetter(letter)->box.center());
        block->removeFromParent();
        const auto calls = java.calls("openURL");
        return calls.size() > before ? std::get<std::string>(calls.back().at(0)) : "";
    }
};

TEST_F(CustomWidgetsTest, ProgressColourBlendsThroughItsMiddle) {
    // Values outside 0 to 100 end in the outer colours, and each half is blended on its own with
    // fractions dropped: 25 lies midway between the colours of 0 and 50, so its red is (227 + 242)
    // / 2 = 234.5, kept as 234.
    const std::pair<int, Color> cases[] = {
        {-5, {227, 64, 52}}, {25, {234, 118, 46}}, {50, {242, 173, 41}}, {75, {181, 183, 64}}, {120, {121, 194, 87}}};
    for (const auto& [percent, color] : cases) EXPECT_EQ(getProgressColor(percent), color) << percent;
}

TEST_F(CustomWidgetsTest, TwoRunsShareLinesAndAlwaysComeToAnEnd) {
    const auto block = [](float width, const std::string& bold, const std::string& normal) {
        return createBoldNormalLabelWithLeftAlignment(width, bold, normal, 30, Color::Black);
    };
    const Layout* oneLine = block(600, "Note:", " short");
    EXPECT_EQ(oneLine->getHeight(), labelAt(oneLine, 0)->getHeight());
    EXPECT_FLOAT_EQ(leftOf(labelAt(oneLine, 1)), rightOf(labelAt(oneLine, 0)));

    const Layout* twoLines = block(rightOf(labelAt(oneLine, 1)) + 5, "Note:", " short and so");
    EXPECT_THAT(textsOf(twoLines), ElementsAre("Note:", " short", "and so"));
    EXPECT_EQ(labelAt(twoLines, 2)->getBoundingBox().origin, Vec2());

    // Not even one character fits in a width of 1, so each line still has to take one whole
    // character, or the splitting would never finish.
    EXPECT_THAT(textsOf(block(1, "Жж", "a b")), ElementsAre("Ж", "ж", "a", "b"));
}

TEST_F(CustomWidgetsTest, OnlyALinkThatFillsItsLinesOpensAndItOpensWhole) {
    const std::string link = "https://example.com/a/rather/long/path/to/a/page";
    // Letters are counted as characters: the emoji, the space and the word take 8, so 12 falls
    // inside the link. Their 17 UTF-8 bytes would put it in the word.
    EXPECT_EQ(openedBy("😀 Смотри\n\n\n" + link, 12), link);
    EXPECT_EQ(openedBy("Смотри\n\n\n" + link, 2), "");
    EXPECT_EQ(openedBy("See " + link, 4, 200), link);
    // At the default width the link shares its line with "See " and stays plain text. At 200,
    // above, it wraps onto lines of its own.
    EXPECT_EQ(openedBy("See " + link, 10), "");
    EXPECT_EQ(openedBy("https://", 2), "");
}

TEST_F(CustomWidgetsTest, OnlyOwnSecureHostsGetTheAutologinKey) {
    const std::string own = settings().ownHosts.at(0);
    EXPECT_EQ(openedBy("https://" + own, 0), "https://" + own);
    signInAs(R"({"id": 7, "autologin": {"key": "a&b"}})");
    EXPECT_EQ(openedBy("https://www." + own + "/?x=1#top", 0), "https://www." + own + "/?x=1&autologin_key=a%26b#top");
    // Here the own host lacks https, or is only the beginning or end of another host, the user
    // part before @, or a piece of the path.
    for (const std::string& link : {"http://" + own, "https://" + own + ".evil.test", "https://evil" + own,
                                    "https://" + own + "@evil.test", "https://evil.test/" + own}) {
        EXPECT_EQ(openedBy(link, 0), link);
    }
}

TEST_F(CustomWidgetsTest, RetryRunsBeforeThePanelLeavesEvenIfItRemovesThePanel) {
    for (const bool removesItself : {false, true}) {
        Layout* panel = nullptr;
        bool wasShown = false;
        // The panel is captured by reference because it is assigned only after this callback has
        // been built.
        const auto retry = [&] {
            wasShown = panel->isShown();
            if (removesItself) panel->removeFromParent();
        };
        panel = show(createNoConnectionLayout({720, 800}, retry, "Title", "Text", {}, {}, {}, true));
        tap(panel->getChildByName("retry"));
        EXPECT_TRUE(wasShown);
        EXPECT_TRUE(scene()->getChildren().empty());
    }
}

TEST_F(CustomWidgetsTest, NextPhraseBarLeavesBeforeItsCallbackButNotForTheStrip) {
    std::vector<size_t> barsSeen;
    const auto countBars = [&] { barsSeen.push_back(scene()->getChildren().size()); };
    show(createNextPhraseButtons(false, 3, 10, countBars, countBars));
    tap(Vec2{360, dp(160)});
    tap(Vec2{360, dp(60)});
    // The first tap, on the strip, finds the bar still in the scene; the second finds it gone
    // already.
    EXPECT_THAT(barsSeen, ElementsAre(1, 0));
}

TEST_F(CustomWidgetsTest, TermsNoticeOpensThePageInTheInterfaceLanguage) {
    tap(show(createSubsDescription(600, 20, Color::Black, {})));
    EXPECT_EQ(std::get<std::string>(java.calls("openURL").at(0).at(0)), server.url("/termsofuse-privacy?lang=ru"));
}

}  // namespace
}  // namespace zorvic
