#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 everywhere. A character is a code point, and each malformed byte counts as one U+FFFD.
namespace Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The character that starts at byte `offset`, which must lie inside the text, and moves on to the next.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

int Length(std::string_view text);
// Counted in characters, and cut to what there is.
std::string Substring(std::string_view text, int start, int count = 0x7FFFFFFF);
// The longest beginning of at most that many bytes that cuts no character.
std::string CutToBytes(std::string_view text, size_t maxBytes);

std::string WithoutByteOrderMark(std::string_view text);

}  // namespace Utf8
