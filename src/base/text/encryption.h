#pragma once

// The form in which the service expects credential fields: AES-256-ECB under a shared key, then Base64. A failure is
// logged and leaves in `out` only what the cipher released. Any thread.

#include <string>
#include <string_view>

namespace zorvic::ZorvicStringUtils {

// The key is 32 bytes.
void encrypt(std::string_view key, std::string_view clearText, std::string& out);
void decrypt(std::string_view key, std::string_view cipherText, std::string& out);
// With the key shared with the service.
void encrypt(std::string_view clearText, std::string& out);
void decrypt(std::string_view cipherText, std::string& out);

std::string base64Encode(std::string_view bytes);
std::string getBase64Encrypted(std::string_view text);

}  // namespace zorvic::ZorvicStringUtils
