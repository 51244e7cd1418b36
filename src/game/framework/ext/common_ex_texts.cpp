/*
 * Asks questions of UTF-8 texts, reads numbers and enumerators out of them, and rewrites them for
 * hashing, web addresses and file paths. The integer readers share one template, which parses to
 * 64 bits and then narrows. Searches by character decode the text to code points first, so a
 * position is not a byte offset. An unreadable number gives the caller's fallback, while a
 * negative argument to SubString throws.
 */
#include "game/framework/ext/common_ex_texts.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/bytes.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/platform/encoding.h"
#include "engine/platform/pattern.h"

namespace Quorvel::CommonEx {

namespace {

bool IsDigit(char32_t character) {
  static const Pattern digit(R"(\p{Nd})");
  return digit.IsMatch(Utf8::Encode({&character, 1}));
}

template <class Integer>
Integer Parse(std::string_view text, Integer fallback) {
  // Parsing to 64 bits first lets the range check see the true value: "300" read as a byte is
  // found too large and gives the fallback, where a bare cast would give 44.
  const std::optional<int64_t> number = Strings::ParseLong(text);
  return number && std::in_range<Integer>(*number) ? static_cast<Integer>(*number) : fallback;
}

}  // namespace

// An empty text has no content even when minLength is 0.
bool HasContent(MaybeText text, int minLength) { return !text.empty() && Utf8::Length(text) >= minLength; }

bool IsLetterOrDigit(MaybeText text) {
  // The anchors make the whole text match, so one other character anywhere fails it. The plus sign
  // makes an empty text fail too.
  static const Pattern plain(R"(\A[\p{L}\p{Nd} ]+\z)");
  return plain.IsMatch(text);
}

bool ContainsAny(MaybeText text, const std::vector<std::string>& items) {
  return !text.empty() && std::ranges::any_of(items, [&](const auto& item) { return Strings::Contains(text, item); });
}

bool ContainsAll(MaybeText text, const std::vector<std::string>& items) {
  // all_of is true for an empty range, so a lack of items has to be turned down here.
  if (text.empty() || items.empty()) return false;
  return std::ranges::all_of(items, [&](const auto& item) { return Strings::Contains(text, item); });
}

int CountOf(MaybeText text, char32_t character) {
  return static_cast<int>(std::ranges::count(Utf8::Decode(text), character));
}

int FindDigit(MaybeText text, int startIndex) {
  const std::u32string characters = Utf8::Decode(text);
  for (int index = std::max(startIndex, 0); index < std::ssize(characters); ++index) {
    if (IsDigit(characters[index])) return index;
  }
  return -1;
}

int ToInt(MaybeText text, int fallback) { return Parse(text, fallback); }
uint8_t ToByte(MaybeText text, uint8_t fallback) { return Parse(text, fallback); }
uint16_t ToUshort(MaybeText text, uint16_t fallback) { return Parse(text, fallback); }
uint32_t ToUint(MaybeText text, uint32_t fallback) { return Parse(text, fallback); }
float ToFloat(MaybeText text, float fallback) { return Strings::ParseFloat(text).value_or(fallback); }
bool ToBoolean(std::string_view text) { return Strings::EqualsIgnoringCase(text, "true"); }

// Unicode keeps each script's digits together, from 0 to 9.
int DigitValue(char32_t character) {
  if (!IsDigit(character)) return 0;
  // Walks back to the start of the run of digits. Runs of several styles can adjoin, hence the
  // remainder: U+1D7D9 is 11 places after the run's start at U+1D7CE, which gives 1.
  char32_t first = character;
  while (IsDigit(first - 1)) --first;
  return static_cast<int>(character - first) % 10;
}

const EnumTable::Entry* FindEnumerator(const EnumTable& table, std::string_view text) {
  // A text that reads as a number is settled by value and does not reach the search by name.
  if (const std::optional<int64_t> number = Strings::ParseLong(text)) return table.Find(*number);
  const std::string name = Strings::Trim(text);
  for (const EnumTable::Entry& entry : table.Entries()) {
    if (Strings::EqualsIgnoringCase(entry.name, name)) return &entry;
  }
  return nullptr;
}

std::string ToStringPrice(int value) { return ToText(value, "0,0"); }

std::string ComputeMD5(std::string_view text, std::string_view salt) {
  std::string ascii;
  // Decoding comes before the reduction to ASCII, so a character of two or more bytes adds a
  // single "?".
  for (const char32_t character : Utf8::Decode(std::string(text).append(salt))) {
    ascii += character < 0x80 ? static_cast<char>(character) : '?';
  }
  return Md5::Hex(ascii);
}

std::vector<uint8_t> GetBytes(std::string_view text) { return TextToBytes(text); }
std::string GetWithoutBOM(MaybeText text) { return Utf8::WithoutByteOrderMark(text); }
// A plus sign means a blank only in form data, whereas %20 means one in a path as well.
std::string EscapeURL(std::string_view text) { return Strings::Replace(Url::Escape(text), "+", "%20"); }
std::string CleanFromCode(std::string_view text) { return Strings::Replace(text, "\"", "'"); }

std::string SubString(MaybeText text, int startIndex, int count) {
  if (startIndex < 0 || count < 0) throw std::out_of_range("A part of a text has no negative start or length");
  return Utf8::Substring(text, startIndex, count);
}

std::string PreparePath(std::string_view path, bool checkEndSeparator) {
  std::string prepared = Strings::Replace(path, "\\", "/");
  if (checkEndSeparator && !prepared.ends_with('/')) prepared += '/';
  return prepared;
}

std::string MakeRelative(std::string_view path, std::string_view referencePath) {
  // Both paths are normalised before they are compared. From the folder "a/b", "a/b/c.txt" becomes
  // "c.txt" and "a/d.txt" becomes "../d.txt".
  const std::filesystem::path target = std::filesystem::path(PreparePath(path, false)).lexically_normal();
  const std::filesystem::path folder = std::filesystem::path(PreparePath(referencePath, true)).lexically_normal();
  const std::string relative = target.lexically_relative(folder).string();
  if (relative.empty()) return target.string();  // they have no root in common
  return relative == "." ? "" : relative;
}

std::string ExcludeFileExtention(std::string_view text) {
  const size_t dot = text.rfind('.');
  // Without a dot, rfind gives npos and substr keeps the whole text. A leading dot does not count
  // as the start of an extension, so ".config" stays whole.
  return std::string(dot == 0 ? text : text.substr(0, dot));
}

}  // namespace Quorvel::CommonEx
