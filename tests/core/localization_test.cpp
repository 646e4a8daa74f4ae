/*
 * Covers two sources of text. LocalizationAPIManager picks a language, loads its JSON texts with
 * English behind them, and exchanges lists and changes with the service; TextStringsManager reads
 * texts with size, colour and font from XML. Both put newer files from the writable folder over
 * the shipped ones, so the tests place files there, or let them be downloaded, and load them
 * again. What is shown also depends on whether the user is an administrator or a tester.
 */
#include <thread>

#include "base/files.h"
#include "core/localization/text_strings_manager.h"
#include "engine/storage/paths.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr const char* kLanguageList = "/api/i18n/lang_list.php";
constexpr const char* kLanguage = "/api/i18n/get_lang.php";
constexpr const char* kAdmin = R"({"id":1,"is_admin":true})";

class Localization : public CoreTest {
protected:
    // The file name carries the code, the update number and whether the language is public, as in
    // "ru_2_1.json". The texts are entries without the outer braces.
    void putLanguage(const std::string& name, const std::string& texts = "") {
        files::write(folder + name, R"({"main_app":{)" + texts + "}}");
    }

    LocalizationAPIManager& texts = *LocalizationAPIManager::getInstance();
    const std::string folder = Paths::writable() + "downloaded_localizations/";
};

TEST_F(Localization, StartsInTheLanguageOfTheDevice) {
    // English on a device in Russia gives Russian. German is not offered to this user and falls
    // back to English, while Portuguese is taken as it is.
    const std::array<const char*, 3> cases[] = {{"en_RU", "en", "ru"}, {"de_DE", "de", "en"}, {"pt_BR", "pt", "pt"}};
    for (const auto& [info, code, chosen] : cases) {
        java.answer("getLanguageInfo", info);
        java.answer("getLanguageCode", code);
        LocalizationAPIManager::deleteInstance();
        EXPECT_EQ(currentLanguage(), chosen);
    }
    texts.setSelectedLanguage("ja");
    texts.initManager();
    EXPECT_EQ(currentLanguage(), "ja");

    // The value under this key does not become the language: the next initManager() settles on ru
    // and clears the key.
    KeyValues::setString("selected_language", "en");
    texts.initManager();
    EXPECT_EQ(currentLanguage(), "ru");
    EXPECT_EQ(KeyValues::getString("selected_language"), "");
}

TEST_F(Localization, EveryShippedLanguageLoads) {
    // The count for an ordinary user, without downloaded files. The test of hidden languages
    // builds on it.
    ASSERT_EQ(texts.getPossibleLanguages().size(), 13u);
    for (const auto& language : texts.getPossibleLanguages()) {
        texts.setSelectedLanguage(language.code);
        EXPECT_EQ(currentLanguage(), language.code);
    }
}

TEST_F(Localization, EnglishFillsGapsAndAdministratorsSeeThem) {
    // "odd" has a number where text is expected and counts as missing, so English steps in.
    // "blank" and "void" exist but are empty, which an ordinary user sees as empty and an
    // administrator sees filled or marked.
    putLanguage("ru_1_1.json",
                R"("day":{"val":"день##дня##дней"},"blank":{"val":""},"void":{"val":""},"odd":{"val":5})");
    putLanguage("en_1_1.json", R"("blank":{"val":"Blank"},"odd":{"val":"Odd"})");
    texts.initManager();
    std::vector<std::string> missing;
    LocalizationAPIManager::setMissingKeyHandler([&](const std::string& key) { missing.push_back(key); });

    const auto all = [] { return std::vector{tr("odd"), tr("blank"), tr("void"), tr("none")}; };
    EXPECT_THAT(all(), ElementsAre("Odd", "", "", ""));
    // Only a key that neither language has is reported; an empty text is not.
    EXPECT_THAT(missing, ElementsAre("none"));
    // Plural forms are separated by ## and there are always three, padded with empty ones.
    EXPECT_THAT(texts.getPluralString("day"), ElementsAre("день", "дня", "дней"));
    EXPECT_THAT(texts.getPluralString("odd"), ElementsAre("Odd", "", ""));
    signInAs(kAdmin);
    EXPECT_THAT(all(), ElementsAre("Odd", "Blank", "KEY_void", "KEY_NOT_FOUND_ERROR"));
    // The handler refers to the local vector, so it is removed before the vector goes away.
    LocalizationAPIManager::setMissingKeyHandler({});
}

TEST_F(Localization, HiddenLanguagesAreForAdministrators) {
    // Only the first name fits the pattern, with 0 for not public. The others lack a number, have
    // one part too many or lack the extension, so an administrator gets 13 + 1 = 14.
    for (const char* name : {"de_1_0.json", "it_1.json", "zh_CN_1_1.json", "pl_1_1"}) putLanguage(name);
    texts.initManager();
    EXPECT_EQ(texts.getPossibleLanguages().size(), 13u);
    signInAs(kAdmin);
    texts.initManager();
    EXPECT_EQ(texts.getPossibleLanguages().size(), 14u);
    // Signing out hides the language at once, without another initManager().
    signOut();
    EXPECT_FALSE(texts.isPossibleLanguage("de"));
}

TEST_F(Localization, DownloadsOnlyWhatIsNewerAndWellNamed) {
    putLanguage("ru_1_1.json");
    texts.initManager();
    // Only ru can be fetched: en has no update number, de no status, "../x" is no language code,
    // and it is no object.
    server.reply(kLanguageList, R"({"ru":{"status":true,"updated":2},"en":{"status":true},"de":{"updated":4},
                                    "../x":{"status":true,"updated":1},"it":5})");
    // The reply has no main_app, so the file already there must stay.
    server.reply(kLanguage, R"({"other":{}})");
    texts.requestLanguagesList();
    settle();
    EXPECT_THAT(files::list(folder), ElementsAre("ru_1_1.json"));

    server.reply(kLanguage, R"({"main_app":{"hello":{"val":"Привет"}}})");
    // The first round fetches update 2, and the second finds nothing newer. With the rejected
    // reply above that makes two requests for texts.
    for (int attempt = 0; attempt < 2; ++attempt) {
        texts.requestLanguagesList();
        settle();
    }
    ASSERT_EQ(server.requests(kLanguage).size(), 2u);
    EXPECT_THAT(server.requests(kLanguage)[1].target, EndsWith("&l=ru&n=main_app"));
    EXPECT_THAT(files::list(folder), ElementsAre("ru_2_1.json"));
    EXPECT_EQ(texts.getPossibleLanguages().front().updated, 2);
    EXPECT_EQ(tr("hello"), "Привет");
}

TEST_F(Localization, AChangeCountsOnceTheServiceAcceptsIt) {
    const std::string path = "/api/i18n/setLangMobile.php";
    server.reply("/api/battle/get_user_info.php", R"({"id":5})");
    ConnectionStatusHelper::connectEventInner();
    settle();
    const AccountGeneration before;
    texts.setSelectedLanguage("fr");
    // A change of language ends the current generation, just as a change of account would, so work
    // begun earlier can tell that it is out of date.
    EXPECT_FALSE(before.isCurrent());

    std::string outcomes;
    // Success needs both a status of 200 and a true boolean. The first pair fails by status and
    // the second because 1 is not true, which gives "--+".
    for (const auto& [body, status] :
         {std::pair{R"({"success":true})", 500}, {R"({"success":1})", 200}, {R"({"success":true})", 200}}) {
        server.reply(path, body, status);
        texts.sendSelectedLanguage([&] { outcomes += "+"; }, [&] { outcomes += "-"; });
        settle();
    }
    EXPECT_EQ(outcomes, "--+");
    EXPECT_THAT(server.requests(path).at(0).target, EndsWith("&lang=fr"));
}

TEST_F(Localization, OnlyAdministratorsReportTexts) {
    // Sent before the sign-in, so it must not reach the server; the one request counted below is
    // the administrator's.
    texts.requestAddLabel("a", "ru", "b");
    signInAs(kAdmin);
    texts.requestAddLabel("a&b", "r=u", "c d");
    settle();
    ASSERT_EQ(server.requests().size(), 1u);
    // The language is used as a field name, so it is escaped like the values: "r=u" becomes r%3Du.
    EXPECT_EQ(server.requests()[0].body, "namespace=main_app&label=a%26b&r%3Du=c%20d");
}

using LocalizationThreads = Localization;

TEST_F(LocalizationThreads, AWorkerReadsTheLanguageAndUserWhileTheyChange) {
    // The destructor of jthread asks the loop to stop and joins it, so the worker ends before the
    // fixture is torn down.
    const std::jthread worker([](std::stop_token stop) {
        while (!stop.stop_requested()) {
            // The worker may see the old value or the new one, but nothing in between, even while
            // the instance is being deleted.
            ASSERT_THAT(currentLanguage(), testing::AnyOf("ru", "en"));
            ASSERT_THAT(currentUserId(), testing::AnyOf(kGuestId, 5));
        }
    });
    for (int round = 0; round < 3; ++round) {
        signIn(5);
        texts.setSelectedLanguage("en");
        signOut();
        LocalizationAPIManager::deleteInstance();
    }
}

class StyledTexts : public CoreTest {
protected:
    StyledTexts() {
        // The file has to be written and the folders set before initParameters() reads them. The
        // raw string keeps \n as two characters, which the manager turns into a line break.
        files::write(shipped.path() + "/text_strings/textstrings.xml", R"(<resources>
            <text id="a" size="20" color="ff0000" fontStyle="bold">own<string>one\ntwo &amp; three</string></text>
            <style id="a" scale="0.5" color_still="none" color_pressed="0000ff"/>
            <text id="b" size="21" color="00ff00" fontStyle="Bold">shipped</text>
            <text id="partial" size="22">partial</text>
            <text/><text id="unreached" size="1" color="000000" fontStyle="bold">x</text></resources>)");
        Paths::setFolders(shipped.path(), writable.path());
        texts.initParameters();
    }

    void offer(const std::string& path, const std::string& body) {
        server.reply(path, body);
        texts.resFileUrlDownloaded(server.url(path));
        settle();
    }

    TempDir shipped;
    TextStringsManager& texts = *TextStringsManager::getInstance();
};

TEST_F(StyledTexts, ComeWithSizeColourAndFont) {
    const auto text = texts.getTextString("a");
    // The nested string element wins over the element's own text.
    EXPECT_EQ(text.text, "one\ntwo & three");
    EXPECT_EQ(text.size, 20);
    EXPECT_EQ(text.color, Color(255, 0, 0));
    EXPECT_EQ(text.fontName, TextStringsManager::kBoldFont);
    // The font style is compared with its case, so "Bold" gives the regular font.
    EXPECT_EQ(texts.getTextString("b").fontName, TextStringsManager::kRegularFont);
    EXPECT_EQ(texts.getTextString("partial").size, 22);
    // The element without an id ends the reading, so the text after it is never loaded.
    EXPECT_EQ(texts.getTextString("unreached").text, "");

    const auto style = texts.getStyle("a");
    EXPECT_EQ(style.scale, 0.5f);
    EXPECT_TRUE(style.noStillColor);
    EXPECT_EQ(style.colorPressed, Color(0, 0, 255));
}

TEST_F(StyledTexts, ANewerFileReplacesTheOlderOnlyWhenItIsGood) {
    // Neither the name of the shipped file nor a URL without a file name leads to a download.
    offer("/textstrings.xml", "");
    offer("/folder/", "");
    EXPECT_THAT(server.requests(), IsEmpty());

    offer("/v1.xml", "<resources/>");
    offer("/v2.xml", R"(<resources><text id="a" size="9" color="000000" fontStyle="">newer</text>
                                   <text id="b">incomplete</text></resources>)");
    // Well-formed, but with the wrong root, so it is not kept. The failure shows a message only
    // once a tester is signed in.
    offer("/v3.xml", "<html/>");
    EXPECT_THAT(java.calls("showMessageBox"), IsEmpty());
    signInAs(R"({"id":1,"is_tester":true})");
    offer("/v3.xml", "<resources>");
    EXPECT_EQ(java.calls("showMessageBox").size(), 1u);

    texts.initParameters();
    // Each good file removes the one before it, and the bad v3.xml leaves v2.xml in place.
    EXPECT_THAT(files::list(Paths::writable() + "newestTexts"), ElementsAre("v2.xml"));
    EXPECT_EQ(texts.getTextString("a").text, "newer");
    // The newer file's entry for "b" has no attributes besides its id, so the shipped text stays.
    EXPECT_EQ(texts.getTextString("b").text, "shipped");
}

}  // namespace
}  // namespace zorvic
