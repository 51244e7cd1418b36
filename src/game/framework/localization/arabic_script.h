#pragma once

// The letters that right-to-left shaping knows.
namespace Quorvel::Localization::ArabicScript {

struct Letter {
  // Unicode lists a letter's presentation forms in a row: isolated, final, and then, if it has them, initial and
  // medial.
  constexpr char32_t Form(bool joinedToPrevious, bool joinedToNext) const {
    return isolated + (joinedToPrevious ? 1 : 0) + (joinedToNext && joinsNext ? 2 : 0);
  }

  char32_t base;
  char32_t isolated;
  bool joinsNext;  // every letter joins the one before it
};

inline constexpr char32_t kAlef = 0x0627;
inline constexpr char32_t kLam = 0x0644;
inline constexpr char32_t kArabicYeh = 0x064A;
inline constexpr char32_t kFarsiYeh = 0x06CC;

inline constexpr Letter kYehWithHamza{0x0626, 0xFE89, true};
inline constexpr Letter kLamAlef{0xFEFB, 0xFEFB, false};

// In alphabetical order.
inline constexpr Letter kPersianAlphabet[] = {
    {0x0622, 0xFE81, false},  // alef with madda above
    {0x0627, 0xFE8D, false},  // alef
    {0x0628, 0xFE8F, true},   // beh
    {0x067E, 0xFB56, true},   // peh
    {0x062A, 0xFE95, true},   // teh
    {0x062B, 0xFE99, true},   // theh
    {0x062C, 0xFE9D, true},   // jeem
    {0x0686, 0xFB7A, true},   // tcheh
    {0x062D, 0xFEA1, true},   // hah
    {0x062E, 0xFEA5, true},   // khah
    {0x062F, 0xFEA9, false},  // dal
    {0x0630, 0xFEAB, false},  // thal
    {0x0631, 0xFEAD, false},  // reh
    {0x0632, 0xFEAF, false},  // zain
    {0x0698, 0xFB8A, false},  // jeh
    {0x0633, 0xFEB1, true},   // seen
    {0x0634, 0xFEB5, true},   // sheen
    {0x0635, 0xFEB9, true},   // sad
    {0x0636, 0xFEBD, true},   // dad
    {0x0637, 0xFEC1, true},   // tah
    {0x0638, 0xFEC5, true},   // zah
    {0x0639, 0xFEC9, true},   // ain
    {0x063A, 0xFECD, true},   // ghain
    {0x0641, 0xFED1, true},   // feh
    {0x0642, 0xFED5, true},   // qaf
    {0x06A9, 0xFB8E, true},   // keheh
    {0x06AF, 0xFB92, true},   // gaf
    {0x0644, 0xFEDD, true},   // lam
    {0x0645, 0xFEE1, true},   // meem
    {0x0646, 0xFEE5, true},   // noon
    {0x0648, 0xFEED, false},  // waw
    {0x0647, 0xFEE9, true},   // heh
    {0x06CC, 0xFBFC, true},   // Farsi yeh
};

inline constexpr Letter kArabicLetters[] = {
    kYehWithHamza,           {0x0643, 0xFED9, true},  // kaf
    {0x0629, 0xFE93, false},                          // teh marbuta
    {0x0649, 0xFEEF, false},                          // alef maksura
    {0x0624, 0xFE85, false},                          // waw with hamza above
    {0x0623, 0xFE83, false},                          // alef with hamza above
    {0x0625, 0xFE87, false},                          // alef with hamza below
    {0x064A, 0xFEF1, true},                           // yeh
};

}  // namespace Quorvel::Localization::ArabicScript
