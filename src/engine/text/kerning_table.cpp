/*
 * Reads pair kerning straight from the bytes of a GPOS table. The constructor collects the
 * subtables of the lookups that "kern" features name; Between then searches them for a pair,
 * parsing the bytes anew on each call.
 */
#include "engine/text/kerning_table.h"

#include <bit>
#include <set>

namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
constexpr unsigned kHasXAdvance = 4;  // a bit of a value format; each set bit stands for one word of the record

// In bytes: a format of 5 has two bits set, so its record takes 4.
size_t RecordSize(unsigned valueFormat) { return 2 * static_cast<size_t>(std::popcount(valueFormat)); }

}  // namespace

KerningTable::KerningTable(std::vector<uint8_t> table) : bytes(std::move(table)) {
  const size_t features = Follow(0, 6);
  // A set, because several features may name the same lookup, whose kerning must be added once. It
  // also puts the lookups in index order.
  std::set<unsigned> used;
  for (size_t i = 0; i < Word(features); ++i) {
    // A 2-byte count comes first, then records of a 4-byte tag and a 2-byte offset.
    const size_t record = 2 + 6 * i;
    if (Word(features + record) != ('k' << 8 | 'e') || Word(features + record + 2) != ('r' << 8 | 'n')) continue;
    const size_t feature = Follow(features, record + 4);
    for (size_t k = 0; k < Word(feature + 2); ++k) used.insert(Word(feature + 4 + 2 * k));
  }
  for (const unsigned index : used) AddLookup(Follow(Follow(0, 8), 2 + 2 * index));
}

void KerningTable::AddLookup(size_t lookup) {
  // A lookup of another kind leaves an empty list, which adds nothing in Between.
  std::vector<size_t>& subtables = lookups.emplace_back();
  for (size_t i = 0; i < Word(lookup + 4); ++i) {
    const size_t subtable = Follow(lookup, 6 + 2 * i);
    if (Word(lookup) == kPairLookup) {
      subtables.push_back(subtable);
    } else if (Word(lookup) == kExtensionLookup && Word(subtable + 2) == kPairLookup) {
      // An extension holds a 32-bit offset from its own start, as a high and a low word: 1 and 4
      // give 65540.
      subtables.push_back(subtable + (Word(subtable + 4) << 16 | Word(subtable + 6)));
    }
  }
}

int KerningTable::Between(unsigned left, unsigned right) const {
  int sum = 0;
  for (const std::vector<size_t>& subtables : lookups) {
    for (const size_t subtable : subtables) {
      if (const std::optional<int> adjustment = Adjustment(subtable, left, right)) {
        sum += *adjustment;
        // Within a lookup the first subtable that answers wins, even with 0; separate lookups add
        // up.
        break;
      }
    }
  }
  return sum;
}

std::optional<int> KerningTable::Adjustment(size_t subtable, unsigned left, unsigned right) const {
  const std::optional<unsigned> covered = CoverageIndex(Follow(subtable, 2), left);
  if (!covered) return {};
  const unsigned leftFormat = Word(subtable + 4);
  const size_t pairSize = RecordSize(leftFormat) + RecordSize(Word(subtable + 6));
  const auto advanceAt = [&](size_t record) -> int {
    if (!(leftFormat & kHasXAdvance)) return 0;
    // The fields of lower bits come first: in format 5 the advance is 2 bytes in. The cast
    // restores the sign, so 0xFFEC is -20.
    return static_cast<int16_t>(Word(record + RecordSize(leftFormat & (kHasXAdvance - 1))));
  };

  const bool listsSinglePairs = Word(subtable) == 1;
  if (listsSinglePairs) {
    const size_t pairs = Follow(subtable, 10 + 2 * *covered);
    for (size_t i = 0; i < Word(pairs); ++i) {
      const size_t pair = pairs + 2 + i * (2 + pairSize);
      if (Word(pair) == right) return advanceAt(pair + 2);
    }
    // No answer, unlike 0, lets Between try the next subtable.
    return {};
  }
  const size_t row = ClassOf(Follow(subtable, 8), left);
  const size_t column = ClassOf(Follow(subtable, 10), right);
  // A grid of records, one row per left class. With 5 columns and 2-byte records, row 2 and column
  // 3 are at 16 + 13 * 2 = 42.
  return advanceAt(subtable + 16 + (row * Word(subtable + 14) + column) * pairSize);
}

std::optional<unsigned> KerningTable::CoverageIndex(size_t coverage, unsigned glyph) const {
  if (Word(coverage) == 1) {
    for (unsigned i = 0; i < Word(coverage + 2); ++i) {
      if (Word(coverage + 4 + 2 * size_t{i}) == glyph) return i;
    }
  } else if (const std::optional<size_t> range = FindRange(coverage, glyph)) {
    // For a range from glyph 40 with the value 5, glyph 42 has index 7.
    return Word(*range + 4) + glyph - Word(*range);
  }
  return {};
}

unsigned KerningTable::ClassOf(size_t classes, unsigned glyph) const {
  if (Word(classes) == 1) {
    const unsigned first = Word(classes + 2);
    // The first test keeps the unsigned subtraction from wrapping. Glyphs that are not listed
    // belong to class 0.
    return glyph >= first && glyph - first < Word(classes + 4) ? Word(classes + 6 + 2 * size_t{glyph - first}) : 0;
  }
  const std::optional<size_t> range = FindRange(classes, glyph);
  return range ? Word(*range + 4) : 0;
}

// Coverages and class definitions share this form: records of a first glyph, a last glyph and a value.
std::optional<size_t> KerningTable::FindRange(size_t list, unsigned glyph) const {
  for (size_t i = 0; i < Word(list + 2); ++i) {
    const size_t range = list + 4 + 6 * i;
    if (glyph >= Word(range) && glyph <= Word(range + 2)) return range;
  }
  return {};
}
