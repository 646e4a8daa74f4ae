#pragma once

// Phone numbers, as the platform's library judges them. UI thread.

#include <string>

namespace zorvic::PhoneNumberHelper {

struct CheckedNumber {
    bool valid = false;
    // In full form when valid, else as typed.
    std::string number;
};

struct SplitNumber {
    std::string countryCode;
    std::string nationalNumber;
};

// The country code has two letters.
CheckedNumber checkPhoneNumber(const std::string& countryCode, const std::string& number);
SplitNumber getCountryCodeWithNationalNumber(const std::string& fullNumber);

}  // namespace zorvic::PhoneNumberHelper
