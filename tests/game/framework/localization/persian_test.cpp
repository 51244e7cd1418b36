/*
 * Checks two ways of preparing Persian text, a comparison by alphabet and the conversion to Solar
 * Hijri dates. ShapeText joins the letters and puts the line into display order, so the result can
 * be drawn from left to right. PersianRichLabel::Fix joins them too but leaves Persian in reading
 * order and reverses the Latin runs instead, for a component that draws from right to left.
 */
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "game/framework/localization/persian_rich_label.h"
#include "game/framework/localization/persian_text_ui.h"

namespace Quorvel::Localization {
namespace {

// Escapes, since an editor would reorder and join the letters. Beh is 0628 (isolated FE8F, final FE90, initial FE91,
// medial FE92), dal is 062F (FEA9, FEAA), lam 0644 and alef 0627.

TEST(PersianTextUI, ShapesAndOrders) {
  // The expected texts read from left to right, so three behs come out as final, medial, initial.
  // Dal never joins the letter after it, which leaves the following beh isolated. Numbers keep the
  // order of their digits, and brackets are mirrored where the line is reversed.
  const struct {
    const char* what;
    const char* logical;
    const char* display;
    bool rtl = true;
  } cases[] = {
      {"nothing", "", ""},
      {"three forms", "\u0628\u0628\u0628", "\uFE90\uFE92\uFE91"},
      {"dal joins only backwards", "\u0628\u062F\u0628", "\uFE8F\uFEAA\uFE91"},
      {"lam-alef", "\u0644\u0627", "\uFEFB"},
      {"joined lam-alef", "\u0628\u0644\u0627", "\uFEFC\uFE91"},
      {"Arabic yeh", "\u064A", "\uFBFC"},
      {"non-joiner", "\u0628\u200C\u062F", "\uFEA9\uFE8F"},
      {"a number", "\u0628 123 \u062F", "\uFEA9 \u06F1\u06F2\u06F3 \uFE8F"},
      {"Latin words", "\u0628 ab cd \u062F", "\uFEA9 ab cd \uFE8F"},
      {"a closing stop", "\u0628 ab.", ".ab \uFE8F"},
      {"a stop before blanks", "\u0628 ab. \u062F", "\uFEA9 ab. \uFE8F"},
      {"an opening dash", "- \u0628", "\uFE8F -"},
      {"brackets", "\u062F (\u0628]", "[\uFE8F) \uFEA9"},
      {"brackets in a Latin line", "a (\u0628\u0628]", "a (\uFE90\uFE91]", false},
      {"lines", "\u0628 \u062F\n\n\u062F", "\uFEA9 \uFE8F\n\n\uFEA9"},
  };
  for (const auto& test : cases) EXPECT_EQ(PersianTextUI::ShapeText(test.logical, test.rtl), test.display) << test.what;
}

TEST(PersianTextUI, ComparesByTheAlphabet) {
  EXPECT_EQ(PersianTextUI::Compare("\u0622", "\u0627"), -1);
  EXPECT_EQ(PersianTextUI::Compare("\u067E", "\u062A"), -1);  // peh, although its code is the higher
  // The Arabic and the Persian code of yeh count as the same letter.
  EXPECT_EQ(PersianTextUI::Compare("\u0628\u064A", "\u0628\u06CC"), 0);
  EXPECT_EQ(PersianTextUI::Compare("\u0628", "\u0628\u06CC"), -42);
  EXPECT_EQ(PersianTextUI::Compare("A", ""), 'A' + 43);
}

TEST(PersianTextUI, WritesSolarHijriDates) {
  // The cases surround the ends of months and years. The sixth month has 31 days, and 1403 is a
  // leap year whose 30th of the twelfth month is 20 March 2025. Hours and minutes get no leading
  // zero, and a date before the calendar begins gives an empty text.
  const std::pair<DateTime, const char*> cases[] = {
      {{1979, 2, 11, 9, 5}, "1357/11/22 9:5"}, {{2024, 3, 19}, "1402/12/29 0:0"},
      {{2024, 3, 20}, "1403/1/1 0:0"},         {{2024, 9, 21}, "1403/6/31 0:0"},
      {{2024, 9, 22}, "1403/7/1 0:0"},         {{2025, 3, 20}, "1403/12/30 0:0"},
      {{2025, 3, 21}, "1404/1/1 0:0"},         {{600, 1, 1}, ""}};
  for (const auto& [time, text] : cases) EXPECT_EQ(PersianTextUI::GetPersianDateTime(time), text);
}

TEST(PersianRichLabel, JoinsLettersAndReversesLatinRuns) {
  // A run of Latin words and numbers is reversed as one piece, blanks included: "ab 12" becomes
  // "21 ba". Tags stay readable while their content is reversed, and each line is handled by
  // itself. A letter that joins nothing keeps its plain code, and letters already shaped are
  // shaped anew for their neighbours.
  const struct {
    const char* what;
    const char* logical;
    const char* fixed;
  } cases[] = {
      {"forms", "\u0628\u0628\u062F\u0628", "\uFE91\uFE92\uFEAA\u0628"},
      {"a letter that is shaped already", "\uFE8F\u0628", "\uFE91\uFE90"},
      {"Arabic yeh", "\u064A\u0628 \u064A", "\uFBFE\uFE90 \u06CC"},
      {"forms from the first block", "\u067E\u06AF\u06CC", "\uFB58\uFB95\uFBFD"},
      {"between words", "\u0628 ab 12 \u062F", "\u0628 21 ba \u062F"},
      {"at the end", "\u0628 123", "\u0628 321"},
      {"touching a letter", "abc\u0628", "cba\u0628"},
      {"before a stop", "\u0628 12.", "\u0628 21."},
      {"a closing tag at the end", "<color=red>\u0628</color>", "<color=red>\u0628</color>"},
      {"inside tags", "<color=red>12</color> \u0628", "<color=red>21</color> \u0628"},
      {"across lines", "ab\ncd", "ba\ndc"},
  };
  for (const auto& test : cases) EXPECT_EQ(PersianRichLabel::Fix(test.logical), test.fixed) << test.what;
}

}  // namespace
}  // namespace Quorvel::Localization
