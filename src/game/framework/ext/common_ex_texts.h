#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

// Texts are UTF-8; lengths and indices count characters.
namespace Quorvel::CommonEx {

// An argument that takes any text, and reads an absent one as empty.
struct MaybeText : std::string_view {
  MaybeText(std::string_view text) : std::string_view(text) {}
  MaybeText(const char* text) : std::string_view(text ? text : "") {}
  MaybeText(const std::string& text) : std::string_view(text) {}
  MaybeText(const std::optional<std::string>& text) : MaybeText(text ? MaybeText(*text) : MaybeText("")) {}
};

inline bool IsNullOrEmpty(MaybeText text) { return text.empty(); }
bool HasContent(MaybeText text, int minLength = 1);
bool IsLetterOrDigit(MaybeText text);  // of any script; blanks are allowed
bool ContainsAny(MaybeText text, const std::vector<std::string>& items);
bool ContainsAll(MaybeText text, const std::vector<std::string>& items);  // false for no items
int CountOf(MaybeText text, char32_t character);
int FindDigit(MaybeText text, int startIndex = 0);  // -1 when there is none

// Numbers may have a sign and blanks around them. Anything else, and a number out of range, gives the fallback.
int ToInt(MaybeText text, int fallback = 0);
uint8_t ToByte(MaybeText text, uint8_t fallback = 0);
uint16_t ToUshort(MaybeText text, uint16_t fallback = 0);
uint32_t ToUint(MaybeText text, uint32_t fallback = 0);
float ToFloat(MaybeText text, float fallback = 0);
bool ToBoolean(std::string_view text);  // "true", in any case

int DigitValue(char32_t character);  // of a decimal digit of any script; else 0
template <class Character>
requires std::same_as<Character, char> || std::same_as<Character, char32_t>
int ToInt(Character character) { return DigitValue(static_cast<char32_t>(character)); }

// By name, in any case, or by number.
const EnumTable::Entry* FindEnumerator(const EnumTable& table, std::string_view text);
template <Enumeration E>
E ToEnum(MaybeText text, E fallback) {
  const EnumTable::Entry* entry = FindEnumerator(EnumTable::Of<E>(), text);
  return entry ? static_cast<E>(entry->value) : fallback;
}

std::string ToStringPrice(int value);  // "1,250", "05"

// 32 upper-case digits. Each character beyond ASCII is hashed as "?".
std::string ComputeMD5(std::string_view text, std::string_view salt);
std::vector<uint8_t> GetBytes(std::string_view text);
std::string GetWithoutBOM(MaybeText text);
std::string EscapeURL(std::string_view text);

// Double quotes become single ones.
std::string CleanFromCode(std::string_view text);
template <std::same_as<std::string> Text>
std::optional<Text> CleanFromCode(const std::optional<Text>& text) {
  return text ? std::optional(CleanFromCode(*text)) : std::nullopt;
}

// Stops at the end of the text. Throws for a negative argument.
std::string SubString(MaybeText text, int startIndex, int count);

std::string PreparePath(std::string_view path, bool checkEndSeparator);           // with forward slashes
std::string MakeRelative(std::string_view path, std::string_view referencePath);  // from that folder
std::string ExcludeFileExtention(std::string_view text);

}  // namespace Quorvel::CommonEx
