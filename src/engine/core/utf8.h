#pragma once

#include <string>
#include <string_view>

namespace orvane {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Reads the character at byte `offset`, which must be inside the text, and moves `offset` past it. A malformed byte
/// reads as the replacement character.
char32_t NextCodePoint(std::string_view text, size_t& offset);
/// The offset of the character that ends at `offset`; 0 at the start.
size_t PreviousCodePointOffset(std::string_view text, size_t offset);
void AppendUtf8(std::string& text, char32_t character);

/// In characters.
int Utf8Length(std::string_view text);
/// At most the first `characters` of the text.
std::string_view Utf8Prefix(std::string_view text, int characters);

}  // namespace orvane
