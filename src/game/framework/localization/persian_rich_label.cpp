#include "game/framework/localization/persian_rich_label.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/core/utf8.h"
#include "game/framework/ext/common_ex_texts.h"
#include "game/framework/localization/arabic_script.h"

namespace Quorvel::Localization::PersianRichLabel {
namespace {

using namespace ArabicScript;

struct Forms {
  std::array<char32_t, 4> byJoins;  // isolated, final, initial, medial
  bool joinsForward;
};

const Forms* FormsOf(char32_t character) {
  static const auto charStorage = [] {
    std::unordered_map<char32_t, Forms> table;
    const auto add = [&](const Letter& letter) {
      table[letter.base] = table[letter.isolated] = {
          {letter.Form(false, false), letter.Form(true, false), letter.Form(false, true), letter.Form(true, true)},
          letter.joinsNext};
    };
    std::ranges::for_each(kArabicLetters, add);
    for (const Letter& letter : kPersianAlphabet) {
      add(letter);
      table[letter.base].byJoins[0] = letter.base;
    }
    table[kArabicYeh] = table[kFarsiYeh];
    return table;
  }();
  const auto found = charStorage.find(character);
  return found == charStorage.end() ? nullptr : &found->second;
}

void JoinLetters(std::u32string& text) {
  const Forms* previous = nullptr;
  for (size_t i = 0; i < text.size(); ++i) {
    const Forms* const forms = FormsOf(text[i]);
    const bool joinedToNext = i + 1 < text.size() && FormsOf(text[i + 1]);
    if (forms) text[i] = forms->byJoins[(previous && previous->joinsForward ? 1 : 0) + (joinedToNext ? 2 : 0)];
    previous = forms;
  }
}

bool IsLetterOrDigit(char32_t character) {
  return character > ' ' && CommonEx::IsLetterOrDigit(Utf8::Encode({&character, 1}));
}

// Joined letters also come from the presentation forms that IsFarsi leaves out.
bool IsRightToLeft(char32_t character) { return IsFarsi(character) || (character >= 0xFB50 && character <= 0xFBFF); }

// 0 when no tag starts there.
size_t TagLength(std::u32string_view text, size_t index) {
  const size_t end = text[index] == '<' ? text.find('>', index) : text.npos;
  return end == text.npos ? 0 : end + 1 - index;
}

void ReverseLeftToRightRuns(std::u32string& text) {
  for (size_t i = 0; i < text.size();) {
    if (IsRightToLeft(text[i]) || !IsLetterOrDigit(text[i])) {
      i += std::max<size_t>(TagLength(text, i), 1);
      continue;
    }
    // A run also ends at a tag or a line break, which must stay where they are.
    size_t end = i + 1;
    while (end < text.size() && !IsRightToLeft(text[end]) && text[end] >= ' ' && TagLength(text, end) == 0) ++end;
    // The blank or the sign after its last word belongs to the Persian around it.
    const size_t reversedEnd = IsLetterOrDigit(text[end - 1]) ? end : end - 1;
    std::reverse(text.begin() + static_cast<std::ptrdiff_t>(i),
                 text.begin() + static_cast<std::ptrdiff_t>(reversedEnd));
    i = end;
  }
}

}  // namespace

std::string Fix(std::string_view text) {
  static std::u32string result;  // keeps its room from call to call
  result.clear();
  for (size_t offset = 0; offset < text.size();) result += Utf8::Next(text, offset);
  JoinLetters(result);
  ReverseLeftToRightRuns(result);
  return Utf8::Encode(result);
}

bool IsFarsi(char32_t character) {
  return (character >= 0x0600 && character <= 0x06FF) || (character >= 0xFE70 && character <= 0xFEFF);
}

}  // namespace Quorvel::Localization::PersianRichLabel
