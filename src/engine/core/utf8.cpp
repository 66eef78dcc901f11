/*
 * Converts between UTF-8 bytes and code points, one character at a time. Counting and cutting both
 * step with the decoder, so they agree with it on what one character is, and a malformed byte
 * counts as one.
 */
#include "engine/core/utf8.h"

#include <array>
#include <bit>

namespace orvane {
namespace {

constexpr int kBitsPerContinuation = 6;
constexpr int kMostBytes = 4;
/// The first character that needs two, three and four bytes.
constexpr std::array<char32_t, 3> kFirstOfLength = {0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

bool IsCharacter(char32_t value) { return value <= 0x10ffff && (value < 0xd800 || value > 0xdfff); }

int EncodedLength(char32_t character) {
  int length = 1;
  for (const char32_t first : kFirstOfLength) length += character >= first;
  return length;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // `offset` already stands past the lead byte and stays there on each failure, so decoding
  // resumes at the very next byte: a text that ends after e2 82 reads as two replacement
  // characters.
  if (length == 1 || length > kMostBytes || offset + length - 1 > text.size()) return kReplacementCharacter;

  char32_t character = lead & (0x7f >> length);
  for (const char byte : text.substr(offset, length - 1)) {
    if (!IsContinuation(byte)) return kReplacementCharacter;
    character = character << kBitsPerContinuation | (byte & 0x3f);
  }
  // Refuses surrogates and encodings longer than needed: c0 80 decodes to 0, which takes one byte,
  // not two.
  if (!IsCharacter(character) || EncodedLength(character) != length) return kReplacementCharacter;
  offset += length - 1;
  return character;
}

size_t PreviousCodePointOffset(std::string_view text, size_t offset) {
  // The decrement is part of the test, so the loop ends on the lead byte itself.
  while (offset > 0 && IsContinuation(text[--offset])) {
  }
  return offset;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacementCharacter;
  const int length = EncodedLength(character);
  int shift = (length - 1) * kBitsPerContinuation;
  // For three bytes 0xff00 >> 3 is 0x1fe0, whose low byte e0 marks the lead; 0x20ac adds its top
  // bits, 2, which makes e2.
  text += static_cast<char>((length == 1 ? 0 : 0xff00 >> length) | character >> shift);
  while (shift > 0) {
    shift -= kBitsPerContinuation;
    text += static_cast<char>(0x80 | (character >> shift & 0x3f));
  }
}

int Utf8Length(std::string_view text) {
  int length = 0;
  for (size_t offset = 0; offset < text.size(); ++length) NextCodePoint(text, offset);
  return length;
}

std::string_view Utf8Prefix(std::string_view text, int characters) {
  size_t offset = 0;
  for (; characters > 0 && offset < text.size(); --characters) NextCodePoint(text, offset);
  return text.substr(0, offset);
}

}  // namespace orvane
