/*
 * Hashes bytes with MD5 from OpenSSL, written as hexadecimal text, and with Abseil's CityHash64.
 */
#include "base/hash.h"

#include <absl/hash/internal/city.h>
#include <openssl/evp.h>

#include "base/format.h"

namespace zorvic {

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    // The padding keeps two digits per byte: 10 becomes "0a", not "a".
    for (unsigned i = 0; i < length; ++i) hex += formatText("%02x", digest[i]);
    return hex;
}

uint64_t cityHash64(std::string_view bytes) {
    return absl::hash_internal::CityHash64(bytes.data(), bytes.size());
}

}  // namespace zorvic
