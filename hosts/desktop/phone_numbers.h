#pragma once

// The Java phone-number class, through libphonenumber. A number that cannot be read gives false or an empty text.

#include <string>

namespace zorvic::PhoneNumbers {

// `region` is a two-letter country code, and `number` is as typed there.
bool isValid(const std::string& region, const std::string& number);
// "+79001234567"
std::string getNumber(const std::string& region, const std::string& number);

// The two parts of an international number: "7" and "9001234567".
std::string getCountryCode(const std::string& fullNumber);
std::string getNationalNumber(const std::string& fullNumber);

}  // namespace zorvic::PhoneNumbers
