/*
 * Checks how text is split into words and how the widgets showing it answer taps and reading time.
 * The fixture swaps the registry's word popup for one that records each request and reports itself
 * open at once, so a tap can be followed from a point on a word to the request or, for links, to
 * the openURL call. It also sets the list of own hosts, and its destructor undoes both changes.
 */
#include "base/utf8.h"
#include "support/core_test.h"
#include "ui/navigation/popups/zorvic_english_base_bottom_popup.h"
#include "ui/navigation/registry.h"
#include "ui/toolkit.h"
#include "ui/widgets/text/timing_widget.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using Request = ZorvicStructs::WordFullInfoNamespace::WordFullInfoRequestParams;

constexpr float kFontSize = 32;

class TouchableText : public CoreTest {
protected:
    TouchableText() {
        settings().ownHosts = {"own.host"};
        registry().wordPopup = [this](const Request& request, OnWordPopupOpen onOpen) {
            requests.push_back(request);
            popup = autorelease(new ZorvicEnglishBaseBottomPopup);
            // Kept as well as called, so that a test can call it a second time, with null.
            popup->_open_callback = onOpen;
            onOpen(popup);
            return popup.get();
        };
    }
    ~TouchableText() override {
        // The stored function captures this fixture, so it must be cleared before the fixture is
        // gone.
        registry().wordPopup = {};
        settings().ownHosts = _ownHosts;
    }

    template <class Text>
    static TranslationWidget* showText(const Text& text, float width = 0) {
        auto* widget = TranslationWidget::create(text, Color::Black, QVFontName::getRegularTTF(), kFontSize);
        widget->setDimensions(width, 0);
        return place(scene(), widget, Anchor::BottomLeft, {50, 400});
    }

    static Vec2 pointOn(const TranslationWidget* widget, int word, Vec2 share = Anchor::Center) {
        // A word broken over several lines has several rectangles, of which the first is used; the
        // share is a fraction of its size.
        const Rect rect = widget->getRects(word).at(0);
        return widget->convertToWorldSpace(rect.origin + rect.size.at(share));
    }

    static bool isHighlighted(const Node* widget) { return widget->getChildByName("backlight_active"); }

    static std::string shown(const std::string& text) {
        std::string joined;
        for (const FormattedWord& word : wordsOfText(text)) joined += "[" + utf8::fromUtf16(word.text) + "]";
        return joined;
    }

    std::vector<Request> requests;
    Ref<ZorvicEnglishBaseBottomPopup> popup;

private:
    // Initialised before the constructor body runs, so it holds the list as it was before the
    // fixture replaced it.
    const std::vector<std::string> _ownHosts = settings().ownHosts;
};

TEST_F(TouchableText, TextIsCleanedAndSplitIntoWords) {
    // Brackets mark the word borders. Spaces beside a line break vanish and each carriage return
    // is a break of its own, while a non-breaking space holds a word together. A doubly escaped
    // ampersand is decoded down to one. In the last case only the part from the second address on
    // is kept, with its final dot.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"one<br>two", "[one][\n][two]"},
        {"a  \n  b\r\rc", "[a][\n][b][\n][\n][c]"},
        {"give&nbsp;up\u00A0now  then", "[give up now][then]"},
        {"<strong>R</strong>&amp;amp;<em>B\t</em>", "[R&B]"},
        {"<a&nbsp;href=\"http://a.test/x\">go</a>&nbsp;on", "[<a][http://a.test/x]"},
        {"</a>&nbsp;x <a&nbsp;b</a> <a&nbsp;c", "[</a> x][<a][b</a>][<a c]"},
        {"see:http://a.test/?to=https://b.test.", "[https://b.test.]"},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(shown(text), words) << text;
}

TEST_F(TouchableText, TheAutologinKeyGoesOnlyToOwnHosts) {
    const auto opened = [this](const std::string& link) {
        TranslationWidget* widget = showText("look " + link, 600);
        EXPECT_EQ(utf8::fromUtf16(widget->getFullString()).find("autologin"), std::string::npos);
        tap(pointOn(widget, 1));
        widget->removeFromParent();
        return std::get<std::string>(java.calls("openURL").back().at(0));
    };
    EXPECT_EQ(opened("https://own.host/a"), "https://own.host/a");

    signInAs(R"({"id": 7, "autologin": {"key": "k&y"}})");
    // The ampersand inside the key is escaped, or it would end the parameter early.
    EXPECT_EQ(opened("https://own.host/a"), "https://own.host/a?autologin_key=k%26y");
    EXPECT_EQ(opened("https://www.own.host/?a=1#top"), "https://www.own.host/?a=1&autologin_key=k%26y#top");
    // Here the own name is only the start or tail of another name, the user part or the path, and
    // the last link is not https.
    for (const char* link : {"https://own.host.evil.test/", "https://evilown.host/", "https://own.host@evil.test/",
                             "https://evil.test/own.host", "http://own.host/"}) {
        EXPECT_EQ(opened(link), link);
    }
    EXPECT_TRUE(requests.empty());
}

TEST_F(TouchableText, ATapAnywhereOnAWordChoosesExactlyThatWord) {
    TranslationWidget* widget =
        showText("Привет 😀 world<br>We will mow a lawn if I win it, my well, old mill wall", 300);
    const TranslationWidget::Words& words = widget->getWords();
    int onThirdLine = 0;
    for (int i = 0; i < std::ssize(words); ++i) {
        if (!words[i].isTouchable) continue;
        onThirdLine += widget->getLineNumber(widget->getWordStartIndex(i)) == 2;
        // The centre and two points close to opposite corners, where a slightly wrong border would
        // pick a neighbour.
        for (const Vec2 share : {Vec2{0.5, 0.5}, Vec2{0.03, 0.95}, Vec2{0.97, 0.05}}) {
            requests.clear();
            tap(pointOn(widget, i, share));
            ASSERT_EQ(requests.size(), 1U);
            EXPECT_EQ(requests[0].word, utf8::fromUtf16(words[i].text));
        }
    }
    EXPECT_GT(onThirdLine, 1);
}

TEST_F(TouchableText, TheRequestCarriesTheExpressionItsTappedPartAndTheContext) {
    TranslationWidget* widget = showText(wordsOfPhrase(R"(He <expr data-base="give up">didn't give up</expr>!)"));
    widget->setContext(1007, 2);
    EXPECT_TRUE(widget->getChildByName("underline"));
    tap(pointOn(widget, 1));

    ASSERT_EQ(requests.size(), 1U);
    const Request& request = requests[0];
    // The exclamation mark sticks to the tapped word, yet the base form and the tapped part come
    // without it.
    EXPECT_EQ(std::tie(request.word, request.expression_form, request.source_word),
              std::tuple("didn't give up!", "give up", "didn't"));
    EXPECT_EQ(std::tie(request.post_id, request.piece_index, request.is_expression), std::tuple(1007, 2, true));

    // Both ends are inclusive. Index 6 lies in known, 5 to 9; index 4 is the hyphen and gives the
    // whole compound without its comma; index 4 of a four-letter word is past its end.
    EXPECT_EQ(getWordStartEndIndexes(u"well-known,", 6), std::pair(5, 9));
    EXPECT_EQ(getWordStartEndIndexes(u"well-known,", 4), std::pair(0, 9));
    EXPECT_EQ(getWordStartEndIndexes(u"well", 4), std::pair(-1, -1));
}

TEST_F(TouchableText, NothingOpensForASlideToAnotherWordOrWhenOnlyLinksReact) {
    TranslationWidget* widget = showText("first second");
    drag(pointOn(widget, 0), pointOn(widget, 1));
    EXPECT_FALSE(isHighlighted(widget));
    widget->setOnlyUrlTouchable(true);
    tap(pointOn(widget, 0));
    EXPECT_FALSE(isHighlighted(widget));
    EXPECT_TRUE(requests.empty());
}

TEST_F(TouchableText, ALinkWiderThanTheTextIsBrokenButOpensWhole) {
    const std::string link = "https://a.test/" + std::string(60, 'w');
    TranslationWidget* widget = showText(link, 300);
    const std::vector<Rect> rects = widget->getRects(0);
    // One rectangle per row: the 75 characters need at least three, and a tap on the last must
    // still open the full address.
    EXPECT_GT(rects.size(), 2U);
    for (const Rect& rect : rects) EXPECT_LE(rect.right(), 300);
    tap(widget->convertToWorldSpace(rects.back().center()));
    EXPECT_THAT(java.calls("openURL"), ElementsAre(Java::Arguments{link}));
}

TEST_F(TouchableText, TheOwnerHearsOfThePopupEvenAfterTheTextIsGone) {
    std::string heard;
    TranslationWidget* widget = showText("word");
    widget->_open_popup_callback = [&](auto* opened) { heard += opened ? "open " : "leave "; };
    widget->_close_popup_callback = [&] { heard += "close "; };

    tap(widget);
    EXPECT_TRUE(isHighlighted(widget));
    popup->_close_callback();
    EXPECT_FALSE(isHighlighted(widget));

    tap(widget);
    popup->_open_callback(nullptr);
    EXPECT_FALSE(isHighlighted(widget));
    // Copied now because the next tap replaces the popup.
    const auto closeOfFullCard = popup->_close_callback;

    tap(widget);
    widget->removeFromParent();
    step();
    popup->_close_callback();
    closeOfFullCard();
    // The three taps give open, the null call gives leave, and each of the three close calls gives
    // close, two of them after the widget was removed.
    EXPECT_EQ(heard, "open close open leave open close close ");
}

TEST_F(TouchableText, TheTextOutlivesAPopupThatNeverClosed) {
    TranslationWidget* widget = showText("word");
    tap(widget);
    // The fixture's own reference ends with this statement, so the weak one turns null only if the
    // widget does not keep the popup alive.
    const Weak<Node> gone = std::exchange(popup, nullptr).get();
    step();
    EXPECT_FALSE(gone);
    widget->removeFromParent();
    step();
}

TEST_F(TouchableText, ReadingMarksTheSentenceOfTheTime) {
    const auto word = [](float start, float end) { return TimingWidget::TimingWord{start, end, {.text = u"reading"}}; };
    TimingWidget* widget =
        show(TimingWidget::create({{0, 2, {word(0, 1), word(1, 1.5), word(1.5, 2)}}, {3, 5, {word(3, 5)}}},
                                  Color::Black, QVFontName::getRegularTTF(), kFontSize));
    widget->setDimensions(300, 0);
    EXPECT_EQ(widget->getSentences()[0].lines.size(), 2U);

    // The order matters: 2.5 falls in the pause between the sentences and keeps sentence 0 while
    // that is marked, but gives -1 once 5.5 has cleared the mark. Both ends of a sentence belong
    // to it.
    const std::pair<float, int> marks[] = {{-1, -1}, {0, 0}, {2, 0}, {2.5, 0}, {3, 1}, {5, 1}, {5.5, -1}, {2.5, -1}};
    for (const auto& [time, sentence] : marks) {
        widget->highlight(time);
        EXPECT_EQ(widget->getHighlightedSentenceIndex(), sentence) << time;
    }

    widget->highlight(1.75);
    std::vector<float> bars;
    for (Node* child : widget->getChildren()) {
        if (dynamic_cast<ColorLayer*>(child)) bars.push_back(child->getScaleX());
    }
    // The first line holds two words and ended at 1.5, so its bar is full; the second runs from
    // 1.5 to 2, and 1.75 is halfway.
    EXPECT_THAT(bars, ElementsAre(1, 0.5));
}

TEST(TimingLine, ItsShareCountsOnlyTheTimeOfItsWords) {
    using Line = TimingWidget::TimingLine;
    const Line line{.wordTimes = {{1, 2}, {2, 2}, {3, 5}}};
    for (const auto& [time, share] : {std::pair{0.f, 0.f}, {2.5f, 0.25f}, {4.f, 0.5f}, {6.f, 1.f}}) {
        EXPECT_FLOAT_EQ(line.shareReadAt(time), share) << time;
    }
    // The only word lasts no time, so there is no duration to divide by: the share jumps from 0 to
    // 1 at time 2.
    const Line instant{.wordTimes = {{2, 2}}};
    EXPECT_EQ(instant.shareReadAt(1), 0);
    EXPECT_EQ(instant.shareReadAt(2), 1);
}

}  // namespace
}  // namespace zorvic
