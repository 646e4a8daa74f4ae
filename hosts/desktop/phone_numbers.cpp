/*
 * Reads phone numbers with libphonenumber and gives back their validity, their E.164 form or one
 * of their two parts. The text is first parsed into a PhoneNumber, against a given region or as an
 * international number, and the public functions then ask the library about that result.
 */
#include "hosts/desktop/phone_numbers.h"

#include <phonenumbers/phonenumberutil.h>

#include <optional>

#include "base/text/letters.h"

namespace zorvic::PhoneNumbers {
namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

const PhoneNumberUtil& library() {
    return *PhoneNumberUtil::GetInstance();
}

// The library's region codes are in upper case, so "ru" is turned into "RU" before the lookup.
std::optional<PhoneNumber> parse(const std::string& region, const std::string& text) {
    PhoneNumber number;
    const auto error = library().Parse(text, ZorvicStringUtils::toUpper(region), &number);
    return error == PhoneNumberUtil::NO_PARSING_ERROR ? std::optional(number) : std::nullopt;
}

std::optional<PhoneNumber> parseInternational(const std::string& text) {
    // The library's code for an unknown region. With it a number parses only if it carries its own
    // country code after a plus, so "79001234567" is read as "+79001234567".
    constexpr const char* kNoRegion = "ZZ";
    return parse(kNoRegion, text.starts_with('+') ? text : "+" + text);
}

}  // namespace

bool isValid(const std::string& region, const std::string& number) {
    const auto parsed = parse(region, number);
    return parsed && library().IsValidNumber(*parsed);
}

// Formats whatever parses without asking whether it is valid, so a text that is not empty does not
// mean that isValid would agree.
std::string getNumber(const std::string& region, const std::string& number) {
    std::string text;
    if (const auto parsed = parse(region, number)) library().Format(*parsed, PhoneNumberUtil::E164, &text);
    return text;
}

std::string getCountryCode(const std::string& fullNumber) {
    const auto parsed = parseInternational(fullNumber);
    return parsed ? std::to_string(parsed->country_code()) : "";
}

std::string getNationalNumber(const std::string& fullNumber) {
    std::string text;
    if (const auto parsed = parseInternational(fullNumber)) library().GetNationalSignificantNumber(*parsed, &text);
    return text;
}

}  // namespace zorvic::PhoneNumbers
