/*
 * Wraps OpenSSL for credential fields, digests, password hashes and tokens. Digests, hashes and
 * tokens come out as lowercase hex. decryptField answers bad input with nullopt, while a failure
 * in a digest, a password hash or a token throws through require. Nothing is kept between calls.
 */
#include "service/frame/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace zorvic::service {
namespace {

constexpr size_t kKeySize = 32;
// Part of the hash's definition: with another number the same password gives a different hash, and
// earlier ones no longer match.
constexpr int kPasswordRounds = 10'000;

using Bytes = std::vector<unsigned char>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void require(int result) {
    if (result != 1) throw std::runtime_error("a cryptographic operation failed");
}

std::string hex(const Bytes& bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // A byte of 175 has 175 / 16 = 10 and 175 % 16 = 15, so it becomes "af".
    for (const unsigned char byte : bytes) text.append({kDigits[byte / 16], kDigits[byte % 16]});
    return text;
}

std::string digestHex(std::string_view text, const EVP_MD* algorithm) {
    Bytes digest(static_cast<size_t>(EVP_MD_get_size(algorithm)));
    require(EVP_Digest(text.data(), text.size(), digest.data(), nullptr, algorithm, nullptr));
    return hex(digest);
}

Bytes base64Decoded(std::string_view text) {
    Bytes bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), bytesOf(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3, of which 2 are dropped.
    // Malformed text gives -1 and so no bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    bytes.resize(size > padding ? static_cast<size_t>(size - padding) : 0);
    return bytes;
}

}  // namespace

std::optional<std::string> decryptField(std::string_view base64, std::string_view key) {
    if (base64.empty() || key.size() != kKeySize) return std::nullopt;
    const Bytes cipher = base64Decoded(base64);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Bytes clear(cipher.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The update holds back the last block and the final call strips its padding: 32 bytes of
    // cipher for a 21-byte text give a body of 16 and a tail of 5. The final call fails when the
    // padding is wrong or the length is no multiple of 16.
    if (cipher.empty() || EVP_DecryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, bytesOf(key), nullptr) != 1 ||
        EVP_DecryptUpdate(context.get(), clear.data(), &body, cipher.data(), static_cast<int>(cipher.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), clear.data() + body, &tail) != 1) {
        return std::nullopt;
    }
    return std::string(clear.begin(), clear.begin() + body + tail);
}

std::string md5Hex(std::string_view text) {
    return digestHex(text, EVP_md5());
}

std::string sha256Hex(std::string_view text) {
    return digestHex(text, EVP_sha256());
}

std::string passwordHash(std::string_view password, std::string_view salt) {
    Bytes hash(kKeySize);
    require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                              static_cast<int>(salt.size()), kPasswordRounds, EVP_sha256(),
                              static_cast<int>(hash.size()), hash.data()));
    return hex(hash);
}

bool sameSecret(std::string_view a, std::string_view b) {
    // The lengths must match first, as the comparison reads that many bytes from both. Its time
    // does not depend on where they differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string randomToken(size_t bytes) {
    // Each byte becomes two digits, so 16 bytes give 32 characters.
    Bytes random(bytes);
    require(RAND_bytes(random.data(), static_cast<int>(random.size())));
    return hex(random);
}

}  // namespace zorvic::service
