/*
 * Checks how the desktop host reads its command line into DesktopOptions, and how phone numbers
 * are checked, normalised and split. The two tests share nothing; both compare literal input with
 * the expected result.
 */
#include <gmock/gmock.h>

#include "hosts/desktop/desktop_options.h"
#include "hosts/desktop/phone_numbers.h"

namespace zorvic {
namespace {

// The words are taken by value because parse gets mutable pointers into them; they live until it
// has returned.
DesktopOptions parse(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    return DesktopOptions::parse(arguments);
}

TEST(DesktopOptions, ReadsTheCommandLine) {
    // The size comes back short side first: 900x600 becomes 600 by 900. --link takes the next word
    // as its value even when it looks like an option.
    const DesktopOptions options =
        parse({"--demo", "--tablet", "--offline", "--lang", "en", "--size", "900x600", "--data", "/data", "--port",
               "9000", "--link", "--demo", "--base-url", "https://example.com/"});
    EXPECT_TRUE(options.demo && options.device.tablet && options.offline);
    EXPECT_FALSE(parse({}).offline);
    EXPECT_EQ(options.device.language, "en");
    EXPECT_EQ(options.device.size, Size(600, 900));
    EXPECT_EQ(options.device.dataFolder, "/data");
    EXPECT_EQ(options.device.baseUrl, "https://example.com");
    EXPECT_EQ(options.port, 9000);
    EXPECT_EQ(options.link, "--demo");

    const std::vector<std::string> mistakes[] = {
        {"--lang"}, {"--colour", "red"}, {"--port", "65536"}, {"--port", "80x"}, {"--base-url", "file:///"}};
    for (const auto& words : mistakes) EXPECT_THROW(parse(words), std::runtime_error) << words[0];
}

TEST(PhoneNumbers, ChecksAndSplitsNumbers) {
    EXPECT_TRUE(PhoneNumbers::isValid("ru", "8 (900) 123-45-67"));
    EXPECT_FALSE(PhoneNumbers::isValid("RU", "123"));
    EXPECT_EQ(PhoneNumbers::getNumber("RU", "8 (900) 123-45-67"), "+79001234567");
    EXPECT_EQ(PhoneNumbers::getCountryCode("79001234567"), "7");
    // The zero that opens the national part is kept.
    EXPECT_EQ(PhoneNumbers::getNationalNumber("+39 02 1234 5678"), "0212345678");
    EXPECT_EQ(PhoneNumbers::getCountryCode("none"), "");
}

}  // namespace
}  // namespace zorvic
