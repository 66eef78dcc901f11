#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

/// The standard alphabet, with padding. Decoding skips white space and gives nothing for other foreign characters.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

/// Raw bytes: a key of 16, 24 or 32 and a vector of 16.
struct AesKey {
  std::string key;
  std::string iv;
};

/// AES in CBC mode with PKCS7 padding. Nothing for a key or vector of the wrong length, or for bad padding.
std::optional<std::string> AesEncrypt(std::string_view plain, const AesKey& key);
std::optional<std::string> AesDecrypt(std::string_view encrypted, const AesKey& key);

/// The SHA-256 digest of `bytes`, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace orvane
