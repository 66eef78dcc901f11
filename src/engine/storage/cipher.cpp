/*
 * Wraps OpenSSL in functions that take and return strings, for AES in CBC mode, base64 and
 * SHA-256. Both AES directions share one routine, and a failure comes back as an empty optional.
 * Nothing is kept between calls.
 */
#include "engine/storage/cipher.h"

#include <array>
#include <memory>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace orvane {
namespace {

constexpr std::size_t kAesBlockSize = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

const EVP_CIPHER* CipherFor(const AesKey& key) {
  if (key.iv.size() != kAesBlockSize) return nullptr;
  // The key's length in bytes picks the cipher: 16, 24 or 32. A key of 20 bytes matches none and
  // gives null.
  for (const EVP_CIPHER* cipher : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
    if (EVP_CIPHER_key_length(cipher) == Length(key.key)) return cipher;
  }
  return nullptr;
}

enum class Direction { kDecrypt = 0, kEncrypt = 1 };

std::optional<std::string> RunAes(std::string_view input, const AesKey& key, Direction direction) {
  const EVP_CIPHER* cipher = CipherFor(key);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  if (!cipher || !context) return std::nullopt;

  // Encrypting pads up to the next whole block, and adds a full one to input that already fits: 16
  // bytes become 32.
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0;
  int tail = 0;
  const bool done =
      EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key.key), Bytes(key.iv), static_cast<int>(direction)) &&
      EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), Length(input)) &&
      EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail);
  if (!done) return std::nullopt;
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  // The extra byte is for the terminator that EVP_EncodeBlock writes: 5 bytes need 8 characters
  // and so 9 here, and the resize drops the last.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return std::string_view(" \t\r\n").find(c) != std::string_view::npos; });
  // Counts from the first '=' to the end, or 0 without one. "Zg=a" counts 2 but does not end in
  // "==", so it is refused.
  const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  if (digits.size() % 4 != 0 || padding > 2 || !digits.ends_with(std::string(padding, '='))) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), Length(digits)) != Length(bytes)) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "Zm8=" decodes to 3, of which 2 are kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

// The result does not include the IV, so decrypting needs the same one again.
std::optional<std::string> AesEncrypt(std::string_view plain, const AesKey& key) {
  return RunAes(plain, key, Direction::kEncrypt);
}

std::optional<std::string> AesDecrypt(std::string_view encrypted, const AesKey& key) {
  return RunAes(encrypted, key, Direction::kDecrypt);
}

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(Bytes(bytes), bytes.size(), digest.data());
  // Two digits a byte, leading zeros kept, make 64 characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace orvane
