/*
 * Runs AES-256-ECB through OpenSSL's EVP interface and encodes bytes as Base64. Both directions
 * share runCipher and differ there only in the flag for the cipher and in the log text. The
 * overloads without a key use the one fixed at build time, as does getBase64Encrypted, which
 * encrypts before it encodes.
 */
#include "base/text/encryption.h"

#include <openssl/evp.h>

#include <memory>

#include "base/log.h"
#include "build_settings.h"

namespace zorvic::ZorvicStringUtils {
namespace {

constexpr size_t kKeySize = 32;
constexpr std::string_view kSharedKey = ZORVIC_CREDENTIAL_KEY;
static_assert(kSharedKey.size() == kKeySize, "ZORVIC_CREDENTIAL_KEY must have 32 characters");

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string runCipher(bool encrypting, std::string_view key, std::string_view input) {
    const auto check = [encrypting](bool succeeded, const char* step) {
        if (!succeeded) logMessage("EVP_%s%s failed", encrypting ? "Encrypt" : "Decrypt", step);
        return succeeded;
    };
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    // OpenSSL reads 32 bytes from the key pointer without knowing the length, so a shorter key
    // must stop here. ECB takes no IV, hence the null.
    const bool ready = context && key.size() == kKeySize &&
                       EVP_CipherInit_ex(context, EVP_aes_256_ecb(), nullptr, bytesOf(key), nullptr, encrypting) == 1;
    if (!check(ready, "Init_ex")) return {};

    // Leaves room for the padding, which adds 1 to 16 bytes when encrypting: 16 bytes of input
    // give 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    const int inputSize = static_cast<int>(input.size());
    int body = 0;
    int tail = 0;
    check(EVP_CipherUpdate(context, bufferOf(output), &body, bytesOf(input), inputSize) == 1, "Update");
    check(EVP_CipherFinal_ex(context, bufferOf(output) + body, &tail) == 1, "Final_ex");
    output.resize(body + tail);
    return output;
}

}  // namespace

void encrypt(std::string_view key, std::string_view clearText, std::string& out) {
    // The result is complete before it is assigned, so `out` may be the very string that the input
    // views.
    out = runCipher(true, key, clearText);
}

void decrypt(std::string_view key, std::string_view cipherText, std::string& out) {
    out = runCipher(false, key, cipherText);
}

void encrypt(std::string_view clearText, std::string& out) {
    encrypt(kSharedKey, clearText, out);
}

void decrypt(std::string_view cipherText, std::string& out) {
    decrypt(kSharedKey, cipherText, out);
}

std::string base64Encode(std::string_view bytes) {
    // Four characters for every three bytes begun, plus the null that EVP_EncodeBlock writes but
    // does not count: 5 bytes need 9, and 8 are kept.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string getBase64Encrypted(std::string_view text) {
    return base64Encode(runCipher(true, kSharedKey, text));
}

}  // namespace zorvic::ZorvicStringUtils
