// The service's side of credential fields, signatures and stored secrets.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvic::service {

/// The clear text of a Base64 field that was encrypted with AES-256-ECB under `key`.
std::optional<std::string> decryptField(std::string_view base64, std::string_view key);
std::string md5Hex(std::string_view text);
std::string sha256Hex(std::string_view text);
std::string passwordHash(std::string_view password, std::string_view salt);
/// Takes the same time wherever the two differ.
bool sameSecret(std::string_view a, std::string_view b);
/// Unguessable hexadecimal text, two digits for each byte.
std::string randomToken(size_t bytes = 16);

}  // namespace zorvic::service
