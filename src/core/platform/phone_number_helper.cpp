/*
 * Leaves the checking, formatting and splitting of phone numbers to Java, one bridge call for each
 * answer.
 */
#include "core/platform/phone_number_helper.h"

#include "core/platform/java_classes.h"

namespace zorvic::PhoneNumberHelper {

CheckedNumber checkPhoneNumber(const std::string& countryCode, const std::string& number) {
    // Validity is asked first, so `getNumber` only ever receives a number that passed; a refused
    // one goes back as typed.
    if (!Java::call<bool>(Java::kPhoneNumber, "isValid", countryCode, number)) return {false, number};
    return {true, Java::call<std::string>(Java::kPhoneNumber, "getNumber", countryCode, number)};
}

SplitNumber getCountryCodeWithNationalNumber(const std::string& fullNumber) {
    return {Java::call<std::string>(Java::kPhoneNumber, "getCountryCode", fullNumber),
            Java::call<std::string>(Java::kPhoneNumber, "getNationalNumber", fullNumber)};
}

}  // namespace zorvic::PhoneNumberHelper
