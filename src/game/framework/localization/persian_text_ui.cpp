/*
 * Rewrites Persian text, line by line, for a display that draws from left to right. A line is cut
 * into runs of one direction and each run into tokens, both by ShapePieces. Each token gets its
 * joined glyphs, and where the direction is right-to-left, the pieces and the glyphs within a
 * token are laid down in reverse. The table behind InfoOf supplies glyphs, joining and direction
 * to these steps. Compare and GetPersianDateTime stand apart from the shaping.
 */
#include "game/framework/localization/persian_text_ui.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "game/framework/localization/arabic_script.h"
#include "game/framework/localization/solar_hijri.h"

namespace Quorvel::Localization::PersianTextUI {
namespace {

using namespace ArabicScript;

constexpr char32_t kNonJoiner = 0x200C;
constexpr char32_t kPersianZero = 0x06F0;
constexpr std::u32string_view kUnchangingSigns = U"\u0621\u060C\u061B";  // hamza, comma, semicolon
constexpr std::u32string_view kNeutralCharacters = U" .:;'\"+-*/\\\n";
constexpr std::u32string_view kMirroredPairs = U"()[]{}<>\u00AB\u00BB";

struct CharacterInfo {
  char32_t isolated;
  char32_t initial;
  char32_t medial;
  char32_t final;
  bool joinsNext = true;
  bool joinsPrevious = true;
  bool rightToLeftOrdering = true;
};

const CharacterInfo* InfoOf(char32_t character) {
  static const auto charInfo = [] {
    std::unordered_map<char32_t, CharacterInfo> table;
    const auto add = [&](const Letter& letter) {
      table[letter.base] = {letter.Form(false, false), letter.Form(false, true), letter.Form(true, true),
                            letter.Form(true, false), letter.joinsNext};
    };
    std::ranges::for_each(kPersianAlphabet, add);
    add(kYehWithHamza);
    add(kLamAlef);
    for (const char32_t sign : kUnchangingSigns) table[sign] = {sign, sign, sign, sign};
    for (char32_t value = 0; value < 10; ++value) {
      const char32_t digit = kPersianZero + value;
      // The key is the Latin digit: '7' becomes U+06F7. Digits join nothing and are ordered from
      // left to right, so a number keeps its digit order inside Persian text.
      table[U'0' + value] = {digit, digit, digit, digit, false, false, false};
    }
    return table;
  }();
  const auto found = charInfo.find(character);
  return found == charInfo.end() ? nullptr : &found->second;
}

// The character itself when it has no partner.
char32_t Mirrored(char32_t character) {
  const size_t index = kMirroredPairs.find(character);
  // Partners stand side by side from an even index, so flipping the lowest bit swaps them: '[' at
  // 2 gives ']' at 3, and the reverse.
  return index == kMirroredPairs.npos ? character : kMirroredPairs[index ^ 1];
}

// Takes characters while they fit. A neutral beginning takes the type of the first letter after it.
std::pair<std::u32string_view, CharType> TakeCompatible(std::u32string_view text, bool rtl,
                                                        bool (*compatible)(CharType, CharType)) {
  CharType type = text.empty() ? CharType::Neutral : GetCharType(text.front(), rtl);
  size_t length = 0;
  for (; length < text.size(); ++length) {
    const CharType next = GetCharType(text[length], rtl);
    if (!compatible(type, next)) break;
    // The first character with a direction settles the type for the rest. A blank does not, so a
    // neutral sign followed by a blank stays neutral.
    if (type == CharType::Neutral && next != CharType::Space) type = next;
  }
  return {text.substr(0, length), type};
}

std::u32string ShapePieces(std::u32string_view text, bool rtl, Piece (*cut)(std::u32string_view, bool),
                           std::u32string (*shape)(std::u32string_view, bool)) {
  std::u32string shaped;
  while (!text.empty()) {
    const Piece piece = cut(text, rtl);
    // In right-to-left text each piece goes in front of the earlier ones. With a Persian word X,
    // the line "X 12" is cut into X, the blank and 12, and comes out as 12, the blank and X, with
    // the digits of 12 still in order.
    shaped.insert(rtl ? 0 : shaped.size(), shape(piece.text, piece.rtl));
    text.remove_prefix(piece.text.size());
  }
  return shaped;
}

// Ranks start at 10, which leaves 0 for Compare to give a text that has ended. The third letter of
// the alphabet gets 12; a character outside the alphabet ranks after its last letter, by code.
int CovertCode(char32_t character) {
  constexpr int kFirstRank = 10;
  const auto letter =
      std::ranges::find(kPersianAlphabet, character == kArabicYeh ? kFarsiYeh : character, &Letter::base);
  const int rank = kFirstRank + static_cast<int>(letter - std::begin(kPersianAlphabet));
  return letter == std::end(kPersianAlphabet) ? rank + static_cast<int>(character) : rank;
}

}  // namespace

std::string ShapeText(std::string_view text, bool rtl) {
  std::vector<std::string> lines = Strings::Split(text, '\n');
  for (std::string& line : lines) {
    std::u32string characters = Utf8::Decode(line);
    // Both codes of yeh must find the same table entry, or one of them would stay unjoined.
    std::ranges::replace(characters, kArabicYeh, kFarsiYeh);
    characters = ShapeLine(characters, rtl);
    // The non-joiner may go only after shaping, since until then it keeps the letters on its two
    // sides from joining.
    std::erase(characters, kNonJoiner);
    line = Utf8::Encode(characters);
  }
  return Strings::Join(lines, "\n");
}

int Compare(std::string_view a, std::string_view b) {
  for (size_t inA = 0, inB = 0; inA < a.size() || inB < b.size();) {
    // A text that ends first gives rank 0 here, so a prefix sorts before the longer text.
    const int rankA = inA < a.size() ? CovertCode(Utf8::Next(a, inA)) : 0;
    const int rankB = inB < b.size() ? CovertCode(Utf8::Next(b, inB)) : 0;
    if (rankA != rankB) return rankA - rankB;
  }
  return 0;
}

std::string GetPersianDateTime(const DateTime& time) {
  const std::optional<SolarHijriDate> date = SolarHijriDate::Of(time);
  return date ? Format("{0}/{1}/{2} {3}:{4}", date->year, date->month, date->day, time.Hour(), time.Minute()) : "";
}

CharType GetCharType(char32_t character, bool rtl) {
  if (character == ' ') return CharType::Space;
  if (IsNeutral(character)) return CharType::Neutral;
  const bool mirrors = Mirrored(character) != character;
  return (mirrors ? rtl : IsRightToLeftOrdered(character)) ? CharType::RTL : CharType::LTR;
}

bool IsNeutral(char32_t character) { return kNeutralCharacters.find(character) != kNeutralCharacters.npos; }

bool IsRightToLeftOrdered(char32_t character) {
  const CharacterInfo* info = InfoOf(character);
  return info && info->rightToLeftOrdering;
}

bool JoinsNext(char32_t character) {
  const CharacterInfo* info = InfoOf(character);
  return info && info->joinsNext;
}

bool JoinsPrevious(char32_t character) {
  const CharacterInfo* info = InfoOf(character);
  return info && info->joinsPrevious;
}

char32_t GetGlyph(char32_t character, char32_t previous, char32_t next, bool rtl) {
  const CharacterInfo* info = InfoOf(character);
  // Brackets are outside the table and swap in right-to-left text, where an opening '(' has to be
  // drawn as ')'.
  if (!info) return rtl ? Mirrored(character) : character;
  // Of three letters that join each other, the first gets its initial form, the second its medial
  // and the third its final.
  if (JoinsNext(previous)) return JoinsPrevious(next) ? info->medial : info->final;
  return JoinsPrevious(next) ? info->initial : info->isolated;
}

bool CharTypesCompatibleForRun(CharType run, CharType next) {
  if (run == CharType::Space) return next == CharType::Space;
  return next == run || run == CharType::Neutral || next == CharType::Neutral || next == CharType::Space;
}

bool CharTypesCompatibleForToken(CharType token, CharType next) {
  if (token == CharType::Space || next == CharType::Space) return token == next;
  return next == token || token == CharType::Neutral || next == CharType::Neutral;
}

Piece GetNextRun(std::u32string_view line, bool rtl) {
  auto [run, type] = TakeCompatible(line, rtl, CharTypesCompatibleForRun);
  // Signs and then blanks at the end are left for the next cut, so they need not take this run's
  // direction: "abc ." gives "abc". Skipping the run's own type keeps a run of nothing but signs
  // or blanks from becoming empty, which would make ShapePieces loop forever.
  for (const CharType trailing : {CharType::Neutral, CharType::Space}) {
    while (type != trailing && !run.empty() && GetCharType(run.back(), rtl) == trailing) run.remove_suffix(1);
  }
  return {run, type == CharType::RTL || (type != CharType::LTR && rtl)};
}

Piece GetNextToken(std::u32string_view run, bool rtl) {
  const auto [token, type] = TakeCompatible(run, rtl, CharTypesCompatibleForToken);
  return {token, type == CharType::RTL || (type == CharType::Neutral && rtl)};
}

std::u32string ShapeLine(std::u32string_view line, bool rtl) { return ShapePieces(line, rtl, GetNextRun, ShapeRun); }

std::u32string ShapeRun(std::u32string_view run, bool rtl) {
  return ShapePieces(run, rtl, GetNextToken, ShapeTokenPersian);
}

std::u32string ShapeTokenPersian(std::u32string_view token, bool rtl) {
  const auto at = [token](size_t index) { return index < token.size() ? token[index] : U'\0'; };
  std::u32string shaped;
  for (size_t i = 0; i < token.size(); ++i) {
    const char32_t previous = i > 0 ? token[i - 1] : U'\0';
    char32_t character = token[i];
    // Lam and alef become one glyph. The extra step passes over the alef, so the next neighbour is
    // the character behind it.
    if (character == kLam && at(i + 1) == kAlef) {
      character = kLamAlef.base;
      ++i;
    }
    shaped += GetGlyph(character, previous, at(i + 1), rtl);
  }
  if (rtl) std::ranges::reverse(shaped);
  return shaped;
}

}  // namespace Quorvel::Localization::PersianTextUI
