/*
 * Pins down the small helpers that the rest builds on: URLs, files, hashes, UTF-8 and signals. The
 * tests do not depend on each other, but two change state of the whole process, the settings and
 * the file size limit, and must put it back.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "base/files.h"
#include "base/hash.h"
#include "base/settings.h"
#include "base/signal.h"
#include "base/url.h"
#include "base/utf8.h"
#include "support/temp_dir.h"

namespace zorvic {
namespace {

TEST(Url, ValuesAreEncodedOnce) {
    EXPECT_EQ(Form().add("mail", "a+b@я &%").add("n", -1).text(), "mail=a%2Bb%40%D1%8F%20%26%25&n=-1");
    // A plus stays a plus, and a percent sign without two hexadecimal digits stays as it is: in
    // %4%41 just %41 becomes A.
    EXPECT_EQ(percentDecode("a%2Bb+%zz%4%41"), "a+b+%zz%4A");
    // The query belongs before the fragment, and the question mark inside the fragment does not
    // count as a query.
    EXPECT_EQ(appendQuery("https://a/b#c?d", "k=1"), "https://a/b?k=1#c?d");
    EXPECT_EQ(appendQuery("https://a/b?x=2", "k=1"), "https://a/b?x=2&k=1");
}

TEST(Url, OnlyOwnHostsAreOwn) {
    const Settings before = std::exchange(settings(), {"http://127.0.0.1:80", {"own.host"}});
    for (const char* url : {"https://own.host/a", "https://WWW.Own.Host:8443", "http://127.0.0.1/x"}) {
        EXPECT_TRUE(isOwnUrl(url)) << url;
    }
    // Each address differs from an own one in one respect, such as the scheme, the port, or the
    // host's name standing in a place that is not the host.
    for (const char* url : {"http://own.host", "https://own.host.evil.test", "https://evilown.host",
                            "https://own.host@evil.test", "https://evil.test\\@own.host", "https://evil.test/own.host",
                            "https://evil.test#.own.host", "http://127.0.0.1:81", "own.host", ""}) {
        EXPECT_FALSE(isOwnUrl(url)) << url;
    }
    settings() = before;
}

TEST(Files, AFailedWriteKeepsTheOldContent) {
    const TempDir dir;
    const std::string path = dir.path() + "new/folder/file";
    ASSERT_TRUE(files::write(path, "old"));

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // With a limit of 10 bytes the write of 100 must fail partway, much as on a full disk.
    const rlimit full{10, normal.rlim_max};
    // Going over the limit raises this signal, which by default ends the process; ignored, it lets
    // the write return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = files::write(path, std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_FALSE(written);
    EXPECT_EQ(files::read(path), "old");
    EXPECT_FALSE(files::read(dir.path()));
}

TEST(Hash, KnownAnswers) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(cityHash64(""), 0x9ae16a3b2f90404fULL);
    EXPECT_EQ(cityHash64("hello"), 13009744463427800296ULL);
}

TEST(Utf8, SurvivesPairsAndBadBytes) {
    EXPECT_EQ(utf8::toUtf16("я😀"), u"я😀");
    EXPECT_EQ(utf8::fromUtf16(u"я😀"), "я😀");
    // The byte ff never occurs in UTF-8 and d1 lacks its second byte; each becomes one replacement
    // character.
    EXPECT_EQ(utf8::decode("a\xff\xd1"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(utf8::fromUtf16(std::u16string{0xD83D, u'a'}), "\uFFFDa");
}

TEST(Signal, AHandlerMayChangeTheList) {
    ZorvicSignal<int> signal;
    std::vector<int> calls;
    const int first = 0, second = 0;
    signal.connect(&first, [&](int value) {
        // The handler goes on using its captures after removing itself, so the signal must keep it
        // alive until it returns.
        signal.disconnect(&first);
        signal.disconnect(&second);
        signal.connect(nullptr, [&](int later) { calls.push_back(later * 100); });
        calls.push_back(value);
    });
    signal.connect(&second, [&](int) { calls.push_back(-1); });
    // Yields just 1: the second handler is already gone, and the one just added waits for the next
    // call, where 2 becomes 200.
    signal(1);
    signal(2);
    EXPECT_THAT(calls, testing::ElementsAre(1, 200));
}

}  // namespace
}  // namespace zorvic
