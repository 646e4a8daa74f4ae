/*
 * Measures laid out text: label size, line wrapping, alignment, letter boxes and the caret.
 * Expected widths mostly come from other labels measured in the same font, so few font metrics are
 * written into the tests. Sizes are read straight after a change, with no frame in between, so a
 * label has to bring its layout up to date when asked. The origin is the lower left corner, and
 * the top line has the greatest y.
 */
#include "engine/text/label.h"

#include <random>

#include "base/utf8.h"
#include "support/engine_test.h"

namespace zorvic {
namespace {

class LabelTest : public EngineTest {
protected:
    // Height of one line at font size 20, which label() uses.
    static constexpr float kLine = 24;

    static Label* label(const std::string& text, Size dimensions = {}, TextAlign align = TextAlign::Left) {
        return Label::create(text, "fonts/MuseoSansCyrl-500.ttf", 20, dimensions, align);
    }
    static float widthOf(const std::string& text) { return label(text)->getWidth(); }
};

TEST_F(LabelTest, SizeIsRightAfterEveryChange) {
    EXPECT_EQ(widthOf(""), 0);
    EXPECT_GT(widthOf(" "), 0);
    EXPECT_GT(widthOf("word "), widthOf("word"));

    Label* text = label("a fairly long line of words");
    const float width = text->getWidth();
    EXPECT_EQ(text->getHeight(), kLine);
    text->setFontSize(20.5f);
    EXPECT_NEAR(text->getBoundingBox().size.width, width * 20.5f / 20, 1.1);
    text->setFontSize(20);
    // This makes four lines, counting the empty second one and the empty one after the last line
    // break. At a line height of 30 that gives 120.
    text->setString("one\n\nthree\n");
    EXPECT_EQ(text->getContentSize(), Size(widthOf("three"), 4 * kLine));
    text->setLineHeight(30);
    EXPECT_EQ(text->getHeight(), 120);
    EXPECT_EQ(Label::create("word", "missing.ttf", 20)->getWidth(), widthOf("word"));
}

TEST_F(LabelTest, WrapsBetweenWordsAndInsideThoseThatDoNotFit) {
    const float width = widthOf("one two");
    Label* text = label("one two three", {width, 0});
    // The space stays at the end of the first line but takes no part in the fit; counted in, "one
    // two " would be too wide.
    EXPECT_EQ(text->getWrappedString(), "one two \nthree");
    EXPECT_EQ(text->getContentSize(), Size(width, 2 * kLine));

    text->setDimensions({});
    text->setMaxLineWidth(widthOf("one two th"));
    // A maximum line width only limits the lines. The label itself shrinks to its widest line,
    // "one two", while fixed dimensions set its width directly.
    EXPECT_EQ(text->getContentSize(), Size(width, 2 * kLine));
    text->setBreakAnywhere(true);
    EXPECT_EQ(text->getWrappedString(), "one two th\nree");

    EXPECT_EQ(label("ooooo", {widthOf("oo"), 0})->getWrappedString(), "oo\noo\no");
    // Even a width too small for one letter puts one on each line, so wrapping always moves on.
    EXPECT_EQ(label("ab", {1, 0})->getWrappedString(), "a\nb");
    // Three characters of about 20 each would fit into 61, but a line must not begin with the full
    // stop, so the character before it moves down too.
    EXPECT_EQ(label("日本語。", {61, 0})->getWrappedString(), "日本\n語。");
    EXPECT_EQ(label("🇷🇺🇬🇧", {30, 0})->getWrappedString(), "🇷🇺\n🇬🇧");
}

TEST_F(LabelTest, AlignsAndCutsOffInsideItsDimensions) {
    // Indices count line breaks, so a, b and c are 0, 2 and 4. Only two whole lines fit into a
    // height of 2.5, which leaves c without a box and makes b the bottom line.
    Label* text = label("a\nb\nc", {100, 2.5f * kLine}, TextAlign::Right);
    EXPECT_FLOAT_EQ(text->getLetter(0)->box.right(), 100);
    EXPECT_FLOAT_EQ(text->getLetter(0)->box.top(), 2.5f * kLine);
    EXPECT_FALSE(text->getLetter(4));
    text->setVerticalAlignment(VerticalAlign::Bottom);
    text->setAlignment(TextAlign::Center);
    EXPECT_FLOAT_EQ(text->getLetter(2)->box.bottom(), 0);
    EXPECT_FLOAT_EQ(text->getLetter(2)->box.center().x, 50);
    // The first line is kept even if the height is too small for it.
    EXPECT_TRUE(label("low", {100, 5})->getLetter(0));
}

TEST_F(LabelTest, LettersGoByUtf16Index) {
    Label* text = label("я😀 fi\nz");
    EXPECT_EQ(text->getStringLength(), 8);
    // The emoji takes indices 1 and 2, which puts the space at 3, the line break at 6 and the end
    // at 8. None of these three has a letter box.
    for (const int none : {-1, 3, 6, 8}) EXPECT_FALSE(text->getLetter(none)) << none;
    EXPECT_FLOAT_EQ(text->getLetter(1)->box.left(), text->getLetter(0)->box.right());
    EXPECT_FLOAT_EQ(text->getLetter(5)->box.left(), text->getLetter(4)->box.right());
    EXPECT_EQ(text->getLetter(7)->line, 1);
    EXPECT_EQ(text->getLetter(7)->box.origin, Vec2());
    EXPECT_EQ(widthOf("a\xFF"), widthOf("a\uFFFD"));
}

TEST_F(LabelTest, LettersAreNeverTiedIntoLigatures) {
    const Label* word = label("office");
    EXPECT_NEAR(word->getLetter(2)->box.size.width, label("f")->getLetter(0)->box.size.width, 0.1);
    EXPECT_NEAR(word->getLetter(3)->box.size.width, label("i")->getLetter(0)->box.size.width, 0.1);
}

TEST_F(LabelTest, ArabicRunsFromTheRightAndWrapsInReadingOrder) {
    Label* text = label("مرحبا بالعالم", {widthOf("بالعالم") + 5, 0});
    EXPECT_EQ(text->getLetter(0)->line, 0);
    EXPECT_EQ(text->getLetter(6)->line, 1);
    EXPECT_GT(text->getLetter(0)->box.left(), text->getLetter(4)->box.left());
    EXPECT_LT(widthOf("ببب"), 2.5f * widthOf("ب")) << "joined letters are narrower than lone ones";
}

TEST_F(LabelTest, CaretAndPointFindEachOther) {
    Label* text = label("one two three \n", {widthOf("one two"), 0});
    for (int index = 0; index <= text->getStringLength(); ++index) {
        EXPECT_EQ(text->getIndexAt(text->getCaretBox(index).center()), index);
    }
    // A point far to the right of the top line gives 7, before the space where it wraps, since 8
    // already belongs to the next line.
    EXPECT_EQ(text->getIndexAt({1000, 1000}), 7);
    EXPECT_EQ(text->getCaretBox(15), Rect(0, 0, 0, kLine));
}

TEST_F(LabelTest, BearsAnyMixOfCharacters) {
    const std::u32string pool = U"a я\n\r\t\u0301\u200D\u200F\u202E\u2028\u2067\uFE0F\uFFFC\U0010FFFFب(क्ก้日😀🇷";
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        std::u32string text(random() % 12, U'\0');
        // The index may equal the pool's size, where a string yields its terminator, so zero
        // characters are mixed in as well. The fixed seed repeats the same texts on each run.
        for (char32_t& character : text) character = pool[random() % (pool.size() + 1)];
        Label* mixed = label(utf8::encode(text), {random() % 60, 0});
        for (int index = 0; index < mixed->getStringLength(); ++index) {
            EXPECT_LE(mixed->getIndexAt(mixed->getCaretBox(index).center()), mixed->getStringLength());
            if (const auto letter = mixed->getLetter(index)) {
                EXPECT_LT(letter->line, mixed->getLineCount());
            }
        }
    }
}

}  // namespace
}  // namespace zorvic
