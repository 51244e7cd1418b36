/*
 * Converts between UTF-8 and code points, and measures and cuts text by character. All reading
 * goes through Next, so decoding, counting and cutting agree on where characters end, even in
 * malformed text. Append is its counterpart for writing and puts the replacement character in
 * place of values that UTF-8 can't carry.
 */
#include "engine/core/utf8.h"

#include <cstdint>

namespace Utf8 {
namespace {

bool IsCharacter(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

// The byte offset that lies `count` characters after `offset`, or the end.
size_t Skip(std::string_view text, size_t offset, int count) {
  // A count of zero or less leaves the offset where it is.
  for (; count > 0 && offset < text.size(); --count) Next(text, offset);
  return offset;
}

}  // namespace

char32_t Next(std::string_view text, size_t& offset) {
  // The offset moves past the lead byte before any check, so a malformed sequence uses up one byte
  // and loops over Next still reach the end. At the end of the text, at() throws.
  const auto lead = static_cast<uint8_t>(text.at(offset++));
  if (lead < 0x80) return lead;
  const size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC0 || lead > 0xF4 || text.size() - offset < trailing) return kReplacement;

  // The mask keeps the lead's payload, four bits for two trailing bytes. E2 82 AC starts as 0x2,
  // becomes 0x82 and ends as 0x20AC.
  char32_t character = lead & (0x3F >> trailing);
  for (const char byte : text.substr(offset, trailing)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};  // anything below has a shorter form
  // C0 80 decodes to 0, which is below 0x80 and so refused as an overlong form.
  if (character < kSmallest[trailing] || !IsCharacter(character)) return kReplacement;
  offset += trailing;
  return character;
}

void Append(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacement;
  const int trailing = character >= 0x10000 ? 3 : character >= 0x800 ? 2 : character >= 0x80 ? 1 : 0;
  constexpr uint8_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
  // 0x20AC has two trailing bytes: the lead is 0xE0 | 0x2, then the loop adds 0x80 | 0x02 and 0x80
  // | 0x2C.
  text += static_cast<char>(kLeadMarks[trailing] | character >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  // Each character takes at least one byte, so the byte count is enough room.
  characters.reserve(text.size());
  for (size_t offset = 0; offset < text.size();) characters += Next(text, offset);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  text.reserve(characters.size());
  for (const char32_t character : characters) Append(text, character);
  return text;
}

int Length(std::string_view text) {
  int length = 0;
  for (size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
  return length;
}

std::string Substring(std::string_view text, int start, int count) {
  const size_t first = Skip(text, 0, start);
  return std::string(text.substr(first, Skip(text, first, count) - first));
}

std::string CutToBytes(std::string_view text, size_t maxBytes) {
  size_t end = 0;
  // `end` trails `next` by one character, so on a break it still marks the last boundary that
  // fits. Two 2-byte characters cut to 3 bytes leave the first one.
  for (size_t next = 0; next < text.size(); end = next) {
    Next(text, next);
    if (next > maxBytes) break;
  }
  return std::string(text.substr(0, end));
}

std::string WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return std::string(text.substr(text.starts_with(kMark) ? kMark.size() : 0));
}

}  // namespace Utf8
