#pragma once

#include <string>
#include <string_view>

class DateTime;

// Turns Persian as it is typed into what a display that draws from left to right must be given.
namespace Quorvel::Localization::PersianTextUI {

// Joins the letters, turns digits Persian, mirrors brackets, and puts each line in display order.
std::string ShapeText(std::string_view text, bool rtl = true);

// Negative, 0 or positive, by the Persian alphabet. Other characters come after it.
int Compare(std::string_view a, std::string_view b);

// "1404/12/19 9:5" in the Solar Hijri calendar; empty for a day before it began.
std::string GetPersianDateTime(const DateTime& time);

// The steps of ShapeText. A line is made of runs of one direction, and a run of words and blanks: its tokens.

enum class CharType { LTR, RTL, Neutral, Space };

// The beginning of the text that it was cut from.
struct Piece {
  std::u32string_view text;
  bool rtl;
};

CharType GetCharType(char32_t character, bool rtl);
bool IsNeutral(char32_t character);
bool IsRightToLeftOrdered(char32_t character);
bool JoinsNext(char32_t character);
bool JoinsPrevious(char32_t character);
char32_t GetGlyph(char32_t character, char32_t previous, char32_t next, bool rtl);

bool CharTypesCompatibleForRun(CharType run, CharType next);
bool CharTypesCompatibleForToken(CharType token, CharType next);
Piece GetNextRun(std::u32string_view line, bool rtl);
Piece GetNextToken(std::u32string_view run, bool rtl);

std::u32string ShapeLine(std::u32string_view line, bool rtl);
std::u32string ShapeRun(std::u32string_view run, bool rtl);
std::u32string ShapeTokenPersian(std::u32string_view token, bool rtl);

}  // namespace Quorvel::Localization::PersianTextUI
