/*
 * Pins down the text helpers by input and expected output, including results that look odd but
 * that callers may rely on. The larger tests are tables whose loops name the failing input, so a
 * new case is usually a new row. The two phrase parsers are also compared with each other, so a
 * change to one has to be matched in the other.
 */
#include <gtest/gtest.h>

#include "base/text/checks.h"
#include "base/text/clean.h"
#include "base/text/convert.h"
#include "base/text/dates.h"
#include "base/text/encryption.h"
#include "base/text/html.h"
#include "base/text/letters.h"
#include "base/text/phrase_markup.h"
#include "base/text/split.h"
#include "base/text/spoken_numbers.h"
#include "base/text/url_text.h"
#include "base/text/wide.h"

namespace zorvic {
namespace {

using namespace ZorvicStringUtils;
using Texts = std::vector<std::string>;

TEST(Text, FiltersKeepWhatTheyName) {
    // Some rows fix uneven results. The first filter lowers English letters but leaves Ё alone,
    // and getOnlyLetters drops a capital instead of lowering it. Utils::clearString turns a dash
    // standing alone into a hyphen but removes it inside a longer text.
    const struct {
        // All the filters share this signature, which lets one table hold functions from both
        // namespaces.
        std::string (*filter)(std::string_view);
        // Entities are decoded once, so &amp;lt; gives &lt; and not a bare bracket, and unknown
        // ones stay. A "<" before a space is no tag, and a ">" inside a quoted attribute does not
        // end one. Utils::clearHtmlTags removes the first &nbsp; and keeps the second.
        std::string_view text, expected;
    } cases[] = {
        {clearString, "Hello, \"World\"! Ёж?", "hello world Ёж"},
        {clearSpaces, "a b&nbsp;c\u00A0d", "abcd"},
        {removeExtraSpaces, "  a   b &nbsp; c ", "a b  c"},
        {replaceFirstLastNonAlpha, "«1 ёж-ik!»", "ёж-ik"},
        {replaceFirstLastNonAlpha, "12 ...", ""},
        {getOnlyLetters, "Ab-c1я", "bc"},
        {toUpper, "ёжик é abc", "ЁЖИК é ABC"},
        {toLower, "ЁЖИК Ł ABC", "ёжик Ł abc"},
        {capitalize, "яблоко и", "Яблоко и"},
        {capitalize, "1st", "1st"},
        {capitalize, "", ""},
        {Utils::getLetterOnlyString, "Don't Go-2 Привет", "don't go- "},
        {Utils::clearString, "–", "-"},
        {Utils::clearString, "Hello, – World 2!", "hello  world 2"},
        {Utils::getLetterAndSpacesOnlyString, "It's 2-B", "it's b"},
        {Utils::clearStringFromSymbols, "  Hello,  Ł World ", "hello world"},
        {escapeHtmlEntities, "Tom &amp; J & &foo; a&nbsp;b &amp;lt; &#34;&mdash;&", "Tom & J & &foo; a b &lt; &#34;—&"},
        {getStringWithoutTags, "a<br/>b <i>c</i><br />1 < 2", "a\nb c\n1 < 2"},
        {getStringWithoutTags, "<b>5 > 3</b>, <a title='a>b'>1 < 2 > 0</a>", "5 > 3, 1 < 2 > 0"},
        {escapeHtmlEntities, "&laquo;a&raquo;", "«a»"},
        {Utils::clearHtmlTags, "<b>x</b>&nbsp;y&nbsp;z", "xy&nbsp;z"},
        {Utils::clearHtmlTags, "5 > 3 <a <b>>ok", "5 > 3 ok"},
    };
    for (const auto& [filter, text, expected] : cases) EXPECT_EQ(filter(text), expected) << text;
}

TEST(Text, LongMarkupDoesNotOverflowTheStack) {
    // A parser that recurses for each character would run out of stack on a million of them.
    const std::string filler(1'000'000, 'x');
    EXPECT_EQ(getStringWithoutTags("<" + filler + ">a"), "a");
    // The entity never ends, so the text comes back whole, with its ampersand.
    EXPECT_EQ(escapeHtmlEntities("&" + filler).size(), filler.size() + 1);
    EXPECT_EQ(phraseStringToVector("<expr>" + filler + "</expr>").size(), 1U);
}

TEST(Text, ReplaceAllLooksAgainAndAlwaysEnds) {
    // The text is taken by value, because replaceAll changes its argument in place.
    const auto replaced = [](std::string text, const char* search, const char* replacement) {
        replaceAll(text, search, replacement);
        return text;
    };
    // The result of a replacement is searched again: aaab becomes aab, then ab, then b.
    EXPECT_EQ(replaced("aaab", "ab", "b"), "b");
    EXPECT_EQ(replaced("a | | b", " | ", " "), "a b");
    // The replacement contains the search text, so looking again would never end; each original
    // letter is replaced once.
    EXPECT_EQ(replaced("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(replaced("aa", "", "b"), "aa");
    // %25 is decoded first, so %2520 becomes %20 and then a space. Lower-case %3a and the %26 are
    // left alone.
    EXPECT_EQ(Utils::getURLDecoded("a%2520b%3a%3A%26"), "a b%3a:%26");
    EXPECT_EQ(getUrlParameterValue("x?a=1&b=2&c=3", "b"), "2");
    EXPECT_EQ(getUrlParameterValue("x?a=1", "c"), "");
}

TEST(Text, SplittingDropsOnlyAnEmptyLastPiece) {
    // Empty pieces at the start and in the middle are kept; the one after the last dot is dropped.
    EXPECT_EQ(Utils::getPartedStringBy(".a..b.", "."), (Texts{"", "a", "", "b"}));
    EXPECT_EQ(Utils::getPartedStringBy("", "."), Texts{});
    EXPECT_EQ(Utils::getPartedStringBy("abc", ""), Texts{"abc"});
    // An expression stays one word with its shown text, and the comma after it is attached. The
    // double space gives an empty word, the explanation is joined to the braces before it, and a
    // brace that never closes runs to the end.
    EXPECT_EQ(Utils::getWordsFromSubtitle(R"(I <expr data-base="go">went away</expr>,  {a b}[explanation: c d] {e f)"),
              (Texts{"I", "went away,", "", "a bc d", "e f"}));
}

TEST(Text, Checks) {
    // The rule is loose: a dot after the @ with something behind it is enough, even with nothing
    // before the @.
    for (const char* good : {"a@b.c", "a@b.c.d", "@.c"}) EXPECT_TRUE(Utils::isEmailFormat(good)) << good;
    for (const char* bad : {"a@b.", "a.b@c", "a @b.c", "a.b", "a@b", ""})
        EXPECT_FALSE(Utils::isEmailFormat(bad)) << bad;
    // Parts are compared as numbers, so 10 is newer than 9, and 3b counts as 3. A version with an
    // extra part is newer even if that part is 0.
    for (const auto& [older, newer] : {std::pair{"2.9", "2.10"}, {"1.2", "1.2.0"}, {"", "1"}, {"3b.9", "4"}}) {
        EXPECT_TRUE(Utils::isVersionNewer(older, newer)) << older;
        EXPECT_FALSE(Utils::isVersionNewer(newer, older)) << older;
        EXPECT_FALSE(Utils::isVersionNewer(older, older)) << older;
    }
    EXPECT_TRUE(isRussianLetterExist("aЁ"));
    // The letter ї is Cyrillic but not Russian.
    EXPECT_FALSE(isRussianLetterExist("aї"));
    EXPECT_FALSE(isEnglishLetterExist("Ёж 1"));
}

TEST(Text, Conversions) {
    EXPECT_EQ(LevenshteinDistance(L"flaw", L"lawn"), 2);
    // Wide text makes each Russian letter one unit, so 7 letters against 3 give 4; counted in
    // UTF-8 bytes it would be 8.
    EXPECT_EQ(LevenshteinDistance(string2wstring("котёнок"), L"кот"), 4);
    EXPECT_EQ(int2hex(10) + int2hex(-1), "0affffffff");
    // The value is rounded before it is padded: 9.999 becomes 10.00, which already fills the five
    // places.
    EXPECT_EQ(floatTo0000Format(5.5F) + floatTo0000Format(9.999F), "05.5010.00");
    // The results fit adding a half and cutting toward zero: -1.7 + 0.5 is -1.2, which gives -1
    // and not -2.
    for (const auto& [value, rounded] : {std::pair{0.49999F, 0}, {2.5F, 3}, {-1.7F, -1}}) {
        EXPECT_EQ(Utils::getRoundedNumber(value), rounded);
    }
    EXPECT_EQ(convertVoidToInt(convertIntToVoid(7)), 7);
    // A pointer made from text is told apart from one made from a number, even when the text is a
    // digit.
    EXPECT_EQ(convertVoidToInt(convertStringToVoid("7")), -1);
    EXPECT_EQ(getTimestamp("soon", "%Y-%m-%d"), -1);
    // The time is parsed and split up again in the same local zone, so the day is 5 wherever the
    // test runs.
    EXPECT_EQ(localCalendar(getTimestamp("2021-01-05 12:00:00", "%Y-%m-%d %H:%M:%S")).tm_mday, 5);
}

TEST(Text, PluralForms) {
    // The "de" rows expect three forms. The last digit decides, so 21 goes with 1 and 24 with 2,
    // except that 11 and 112 take the third form because of their last two digits. A count of -1
    // takes the third form too.
    for (const auto& [count, form] : {std::pair{1, 0U}, {2, 1}, {5, 2}, {11, 2}, {21, 0}, {24, 1}, {112, 2}, {-1, 2}}) {
        EXPECT_EQ(pluralFormIndex("de", count), form) << count;
        EXPECT_EQ(pluralFormIndex("en", count), count == 1 ? 0U : 1U) << count;
    }
}

TEST(Encryption, AgreesWithTheOpensslCommand) {
    // printf 'anna+1@example.com' | openssl enc -aes-256-ecb -base64 -K <the key in hexadecimal>
    const std::string key = "0123456789abcdef0123456789abcdef";
    std::string cipherText, clearText;
    encrypt(key, "anna+1@example.com", cipherText);
    EXPECT_EQ(base64Encode(cipherText), "fvPDqsIB6b0TklX3ix8lse1ETIr28UKG0eQYbPX2oLY=");
    decrypt(key, cipherText, clearText);
    EXPECT_EQ(clearText, "anna+1@example.com");
    // The key is not 32 bytes long, so the result is empty, and the cipher text left from the call
    // above must be gone as well.
    encrypt("short key", "text", cipherText);
    EXPECT_EQ(cipherText, "");
    // Padding turns an empty text into one block of 16 bytes, which is 24 characters in base64.
    EXPECT_EQ(getBase64Encrypted("").size(), 24U);
}

TEST(SpokenNumbers, AreFoundAndSaid) {
    // Spans are start and length. The dot before 5 is left out, while 1.2.3. is one number
    // including its last dot.
    EXPECT_EQ(findNumbers(".5 or 1.2.3."), (std::vector<Span>{{1, 1}, {6, 6}}));
    // The 12 has a space before its colon and is no time; 8: counts although no minutes follow.
    EXPECT_EQ(findTimes("at 12 :3:30 or 8:"), (std::vector<Span>{{7, 4}, {15, 2}}));
    // After the half hour the minutes count down to the next hour: 23:31 leaves 60 - 31 = 29 to
    // twelve. An hour or minute out of range is written in digits, with the minute padded to two
    // places.
    const std::tuple<int, int, const char*> times[] = {{0, 0, "zero o'clock"},
                                                       {13, 1, "one minute past thirteen"},
                                                       {7, 30, "half past seven"},
                                                       {12, 45, "quarter to one"},
                                                       {23, 31, "twenty nine minutes to twelve"},
                                                       {30, 5, "30:05"},
                                                       {7, 60, "7:60"}};
    for (const auto& [hour, minute, words] : times) EXPECT_EQ(timeToWords(hour, minute), words);
}

TEST(PhraseMarkup, GivesWordsAndExpressions) {
    const auto plain = [](const char* text) { return PhraseWord{text, false, ""}; };
    // Of the choices in angle brackets the first is kept and split into words, and square brackets
    // are dropped. An expression is one word, takes the punctuation attached to it, and uses its
    // own text as the base if none is given. Expressions with no space between them merge into
    // one.
    const std::pair<const char*, std::vector<PhraseWord>> cases[] = {
        {"", {}},
        {"I <am not, was> [here]", {plain("I"), plain("am"), plain("not"), plain("here")}},
        {"x  <b>y</b> <z", {plain("x"), plain(""), plain("<b>y</b>"), plain("<z")}},
        {R"(<expr data-base="look [after]">looked after</expr>, so)",
         {{"looked after,", true, "look after"}, plain("so")}},
        {R"(<<expr data-base="go on">went on</expr>, stayed>)", {{"went on", true, "go on"}}},
        {"<expr>a, b</expr>5-<expr>c</expr>", {{"a, b5-c", true, "a, b5-c"}}},
    };
    for (const auto& [phrase, words] : cases) EXPECT_EQ(phraseStringToVector(phrase), words) << phrase;
}

TEST(PhraseMarkup, TheRegexParserAgreesAndAlsoUnwrapsOtherElements) {
    const std::string phrase =
        R"(I <am, was> [<expr data-base="give up">giving up</expr>]… <expr data-base="a">b</expr>)";
    EXPECT_EQ(phraseStringToVectorByRegex(phrase), phraseStringToVector(phrase));
    // The one intended difference: this parser removes the b element, where the other keeps it as
    // text.
    EXPECT_EQ(phraseStringToVectorByRegex("x <b>y z</b>!"), phraseStringToVector("x y z!"));
    // A bracket that never closes must come back as one word, both in a text of 500 characters and
    // in a very long one.
    EXPECT_EQ(phraseStringToVectorByRegex("<" + std::string(499, 'x')).size(), 1U);
    EXPECT_EQ(phraseStringToVectorByRegex("<" + std::string(1'000'000, 'x')).size(), 1U);
}

}  // namespace
}  // namespace zorvic
